/*
 * Tests the local push SDK, which books notifications as JSON lines in an outbox file, and the
 * date text it uses for their due times. StartInit must come first, because it supplies the device
 * id that each payload carries. The id is kept in a file and read again by the next run. Clearing
 * drops the bookings whose time has come, judged by a clock the tests can move.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "platform/PushSdk.h"
#include "platform/UniversalTimeText.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

constexpr double Tuesday21h = 1'797'973'200'000;  // Tuesday, 22 December 2026 21:00:00 UTC
constexpr const char* AppId = "00000000-0000-4000-8000-00000000abcd";

TEST(UniversalTimeText, FormatsAndReadsBackTheEnglishFullDateTime) {
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {0, "Thursday, 01 January 1970 00:00:00"},
        {Tuesday21h + 999, "Tuesday, 22 December 2026 21:00:00"},
        {951'782'400'000, "Tuesday, 29 February 2000 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UniversalTimeText::Format(c.ms), c.text);
        EXPECT_EQ(UniversalTimeText::Parse(c.text), std::floor(c.ms / 1000) * 1000);
    }
    // Parsing is strict: a weekday that does not fit the date, a shortened month, hour 24 and a
    // trailing space are each refused.
    for (const char* bad :
         {"Monday, 22 December 2026 21:00:00", "Tuesday, 22 Dec 2026 21:00:00",
          "Tuesday, 22 December 2026 24:00:00", "Tuesday, 22 December 2026 21:00:00 ", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UniversalTimeText::Parse(bad), std::nullopt);
    }
}

class PushSdkTest : public ::testing::Test {
protected:
    PushPayload Booking(double dueMs, std::string text) {
        // Reads the device id at the time of the call, so a booking made before StartInit carries
        // an empty id.
        return {{sdk.SubscriptionUserId()}, {{"en", std::move(text)}}, UniversalTimeText::Format(dueMs)};
    }
    std::filesystem::path Outbox() const { return dir.Path() / PushSdk::OutboxFileName; }

    // The order of these members matters: sdk is built from dir.Path() and its clock reads now, so
    // both must be declared before it.
    testing::TempDir dir;
    double now = Tuesday21h;
    PushSdk sdk{dir.Path(), [this] { return now; }};
    LogCapture log;
};

TEST_F(PushSdkTest, TheDeviceIdComesAtStartAndStaysAcrossRuns) {
    EXPECT_EQ(sdk.SubscriptionUserId(), "");
    std::string reported;
    // Set before StartInit, which reports the id through this callback.
    sdk.SetIdsAvailableCallback([&reported](const std::string& id, const std::string&) { reported = id; });
    sdk.StartInit(AppId);
    EXPECT_EQ(reported.size(), 36u);
    EXPECT_EQ(sdk.SubscriptionUserId(), reported);
    EXPECT_FALSE(log.Contains(AppId));

    // A second SDK on the same directory stands for the next run and must find the stored id.
    PushSdk nextRun(dir.Path(), [this] { return now; });
    nextRun.StartInit(AppId);
    EXPECT_EQ(nextRun.SubscriptionUserId(), reported);
}

TEST_F(PushSdkTest, APostBooksTheExactPayloadAndLogsIt) {
    sdk.StartInit(AppId);
    int successes = 0;
    // 3'600'000 ms is one hour, so 21:00 becomes 22:00 in the expected line.
    sdk.PostNotification(
        Booking(now + 3'600'000, "Boost is over"), [&](const IPushSdk::Response&) { ++successes; }, nullptr);
    const std::string expected =
        R"({"include_player_ids":[")" + sdk.SubscriptionUserId() +
        R"("],"contents":{"en":"Boost is over"},"send_after":"Tuesday, 22 December 2026 22:00:00"})";
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FileLines(Outbox()), (std::vector<std::string>{expected}));
    EXPECT_TRUE(log.Contains("[PushSdk] booked " + expected));
}

TEST_F(PushSdkTest, APayloadWithoutDeviceOrReadableTimeFails) {
    int failures = 0;
    auto failed = [&failures](const IPushSdk::Response&) { ++failures; };
    // Fails for want of a device id, while the second post below has an id but a time that cannot
    // be parsed. Neither may even create the outbox.
    sdk.PostNotification(Booking(now, "no device yet"), nullptr, failed);
    sdk.StartInit(AppId);
    PushPayload badTime = Booking(now, "x");
    badTime.send_after = "tomorrow";
    sdk.PostNotification(badTime, nullptr, failed);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(std::filesystem::exists(Outbox()));
}

TEST_F(PushSdkTest, AnOutboxThatCannotBeWrittenFailsThePost) {
    sdk.StartInit(AppId);
    std::filesystem::create_directories(Outbox());  // a directory where the file should be
    int failures = 0;
    // The write error must arrive through the failure callback and not as an exception.
    sdk.PostNotification(Booking(now, "x"), nullptr, [&failures](const IPushSdk::Response&) { ++failures; });
    EXPECT_EQ(failures, 1);
}

TEST_F(PushSdkTest, ClearingRemovesOnlyTheShownNotifications) {
    sdk.StartInit(AppId);
    // Null callbacks are allowed on success.
    sdk.PostNotification(Booking(now - 1000, "shown"), nullptr, nullptr);
    sdk.PostNotification(Booking(now, "due now"), nullptr, nullptr);
    sdk.PostNotification(Booking(now + 3'600'000, "later"), nullptr, nullptr);

    // A booking due exactly now counts as shown, so of the three due times now - 1000, now and now
    // + 3'600'000 only the last stays.
    sdk.ClearShownNotifications();
    const std::vector<std::string> left = FileLines(Outbox());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("later"), std::string::npos);

    now += 3'600'000;  // the later one is shown by now
    sdk.ClearShownNotifications();
    EXPECT_TRUE(FileLines(Outbox()).empty());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        files.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before the comparison. The
    // emptied outbox is still listed: clearing keeps the file.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{PushSdk::DeviceFileName, PushSdk::OutboxFileName}))
        << "no temporary file is left";
}

TEST_F(PushSdkTest, ADeviceIdThatCannotBeKeptIsAWarningAndTheStartGoesOn) {
    // A directory with something in it at the device file's path can be neither read as a file nor
    // replaced by one.
    std::filesystem::create_directories(dir.Path() / PushSdk::DeviceFileName / "in-the-way");
    sdk.StartInit(AppId);
    EXPECT_EQ(sdk.SubscriptionUserId().size(), 36u);
    EXPECT_TRUE(log.Contains("[PushSdk] the device id is new at every start: cannot write"));
}

TEST_F(PushSdkTest, AStartWithoutAppIdFails) { EXPECT_THROW(sdk.StartInit(""), std::invalid_argument); }

}  // namespace
}  // namespace hb
