/*
 * Runs the start-up task that creates the notification service on top of the real logic chain, and
 * follows a boost through to the booked reminder. Run must come before the task, which needs the
 * logic. Bookings are checked in the outbox file that the push SDK writes, one line each.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PushSdk.h"
#include "services/notifications/InitNotificationsTask.h"
#include "services/notifications/NotificationService.h"
#include "services/tutorial/LogicChainFixture.h"
#include "support/FileLines.h"

namespace hb {
namespace {

class InitNotificationsTaskTest : public LogicChainFixture {
protected:
    std::vector<std::string> Outbox() const { return FileLines(dataDir.Path() / PushSdk::OutboxFileName); }
};

TEST_F(InitNotificationsTaskTest, BooksTheEndOfEveryNotifyingBoostAppliedFromThenOn) {
    LogicService& logic = Run();
    InitNotificationsTask task;
    task.Start();
    EXPECT_TRUE(task.IsDone());
    ASSERT_TRUE(ServiceHolder::Notifications());
    const std::string device = ServiceHolder::Notifications()->Id();
    EXPECT_EQ(device.size(), 36u);

    logic.BoostsModule().ApplyBoost(BoostId("Double"), true);
    // Read straight after ApplyBoost, with no scheduler update, so the booking is written during
    // the call.
    const std::vector<std::string> booked = Outbox();
    ASSERT_EQ(booked.size(), 1u);
    // The whole line is compared, so field order and spacing count as well.
    EXPECT_EQ(
        booked[0],
        R"({"include_player_ids":[")" + device +
            R"("],"contents":{"en":"push_double_end"},"send_after":"Tuesday, 22 December 2026 22:00:00"})");
    EXPECT_TRUE(log.Contains("[Pushes] Post notification success"));

    // Back in the game after the end: the shown reminder is cleared.
    clock->Advance(3'600'000);
    ServiceHolder::Notifications()->CancelAll();
    EXPECT_TRUE(Outbox().empty());
}

TEST_F(InitNotificationsTaskTest, TheKeysOfTheBuildNeverReachTheLog) {
    Run();
    InitNotificationsTask task;
    task.Start();
    const BuildSettings& settings = *ServiceHolder::BuildSettings();
    // Covers the lines of the logic's start as well as those of the task.
    for (const LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.text.find(settings.PushAppId), std::string::npos) << line.text;
    }
}

TEST_F(InitNotificationsTaskTest, FailsClearlyWithoutTheLogic) {
    InitNotificationsTask task;
    EXPECT_THROW(task.Start(), std::logic_error);
    // A failed start must not count as done.
    EXPECT_FALSE(task.IsDone());
}

}  // namespace
}  // namespace hb
