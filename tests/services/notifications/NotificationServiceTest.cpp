/*
 * Tests the notification service against a fake push SDK and a fake boosts module. A test fires
 * BoostApplyed, the service looks the boost up in the balance and works out the delay to its end,
 * and the payload it posts lands in the fake's list. Schedule and CancelAll are also called
 * directly. BookBoostEnds must come before the event, since it is what connects the two sides.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "localization/Localization.h"
#include "services/logic/FakeBoostsModule.h"
#include "services/notifications/NotificationService.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class FakePushSdk : public IPushSdk {
public:
    void SetIdsAvailableCallback(IdsAvailable callback) override { idsAvailable = std::move(callback); }
    void StartInit(const std::string& appId) override {
        calls.push_back("StartInit:" + appId);
        // Reports the ids during the call itself, so the service has to set its callback before
        // StartInit or it would miss them.
        if (idsAvailable) {
            idsAvailable(userId, "token");
        }
    }
    void RegisterForPushNotifications() override { calls.push_back("Register"); }
    void ClearShownNotifications() override { calls.push_back("Clear"); }
    std::string SubscriptionUserId() const override { return userId; }
    void PostNotification(const PushPayload& payload, PostCallback onSuccess,
                          PostCallback onFailure) override {
        // Recorded before the outcome is chosen, so a failed post is still listed.
        posted.push_back(payload);
        (failPosts ? onFailure : onSuccess)({});
    }

    IdsAvailable idsAvailable;
    std::string userId = "device-1";
    bool failPosts = false;
    std::vector<std::string> calls;
    std::vector<PushPayload> posted;
};

std::shared_ptr<const BalanceData> BalanceWithBoosts() {
    auto balance = std::make_shared<BalanceData>();
    BoostBalanceData notifying;
    notifying.Duration = 3600;
    notifying.NotifyEnd = true;
    notifying.NotificationsMessage = "push_boost_end";
    balance->Boosts["x2"] = notifying;
    // Copied from the notifying boost, so the flag is the one difference between the two.
    BoostBalanceData silent = notifying;
    silent.NotifyEnd = false;
    balance->Boosts["quiet"] = silent;
    return balance;
}

class NotificationServiceTest : public testing::Test {
protected:
    NotificationServiceTest() {
        auto fake = std::make_unique<FakePushSdk>();
        // The service takes ownership of the fake. This plain pointer is kept to inspect it and is
        // valid as long as the service lives.
        sdk = fake.get();
        service = std::make_unique<NotificationService>(clock, std::move(fake));
    }
    void TearDown() override { Localization::Reset(); }

    // Tuesday, 22 December 2026 21:00:00 UTC
    ManualTimeUtils clock{1'797'973'200'000};
    FakePushSdk* sdk = nullptr;
    std::unique_ptr<NotificationService> service;
    FakeBoostsModule boosts;
    LogCapture log;
};

TEST_F(NotificationServiceTest, InitStartsRegistersAndClearsAndKeepsTheIds) {
    service->Init("00000000-0000-4000-8000-00000000abcd");
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"StartInit:00000000-0000-4000-8000-00000000abcd",
                                                    "Register", "Clear"}));
    EXPECT_EQ(service->Id(), "device-1");
    EXPECT_EQ(service->Token(), "token");
    // The application id goes to the SDK but must not appear in the log.
    EXPECT_FALSE(log.Contains("00000000-0000-4000-8000-00000000abcd"));
}

TEST_F(NotificationServiceTest, ANotifyingTimedBoostBooksItsEndAnHourLater) {
    service->BookBoostEnds(boosts, BalanceWithBoosts());
    // The end is passed as an absolute time in milliseconds, and the booking follows it: 21:00
    // plus 3'600'000 ms is 22:00.
    boosts.BoostApplyed(BoostId("x2"), clock.Now() + 3'600'000);

    ASSERT_EQ(sdk->posted.size(), 1u);
    const PushPayload& payload = sdk->posted[0];
    // Init was not called here, so the id comes from the SDK's SubscriptionUserId and not from the
    // callback.
    EXPECT_EQ(payload.include_player_ids, (std::vector<std::string>{"device-1"}));
    // No localization is loaded in this fixture, so the message key itself stands as the text.
    EXPECT_EQ(payload.contents, (std::map<std::string, std::string>{{"en", "push_boost_end"}}));
    EXPECT_EQ(payload.send_after, "Tuesday, 22 December 2026 22:00:00");
    EXPECT_TRUE(log.Contains("[Pushes] Apply boost x2"));
    EXPECT_TRUE(log.Contains("[Pushes] should notify"));
    EXPECT_TRUE(log.Contains("[Pushes] Try register after Tuesday, 22 December 2026 22:00:00"));
    EXPECT_TRUE(log.Contains("[Pushes] Post notification success"));
}

TEST_F(NotificationServiceTest, TheSameBoostTwiceBooksTwice) {
    service->BookBoostEnds(boosts, BalanceWithBoosts());
    boosts.BoostApplyed(BoostId("x2"), clock.Now() + 1000);
    boosts.BoostApplyed(BoostId("x2"), clock.Now() + 1000);
    // Equal bookings are not merged or replaced.
    EXPECT_EQ(sdk->posted.size(), 2u);
}

TEST_F(NotificationServiceTest, NoBookingWithoutNotifyEndOrEndTime) {
    service->BookBoostEnds(boosts, BalanceWithBoosts());
    boosts.BoostApplyed(BoostId("quiet"), clock.Now() + 1000);
    // This boost does notify, but without an end time there is no moment to book.
    boosts.BoostApplyed(BoostId("x2"), std::nullopt);
    EXPECT_TRUE(sdk->posted.empty());
    // Both events are logged on arrival, before either reason to stop is looked at.
    EXPECT_EQ(log.Count("[Pushes] Apply boost "), 2);
    EXPECT_FALSE(log.Contains("[Pushes] should notify"));
}

TEST_F(NotificationServiceTest, AnUnknownBoostIsADataErrorThatEndsOnlyTheHandler) {
    service->BookBoostEnds(boosts, BalanceWithBoosts());
    // The call returns normally: the error is caught on the way and logged, so the code that
    // applied the boost goes on.
    boosts.BoostApplyed(BoostId("missing"), clock.Now() + 1000);
    EXPECT_TRUE(sdk->posted.empty());
    EXPECT_TRUE(log.Contains("boost 'missing' is not in the balance"));
}

TEST_F(NotificationServiceTest, AnEmptyUserIdDropsTheBookingWithAnError) {
    sdk->userId = "";
    service->Schedule("bye", 1000);
    EXPECT_TRUE(sdk->posted.empty());
    // The error is the sole line, so the service stops before it logs an attempt to register.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[Pushes] Notification id is empty!");
}

TEST_F(NotificationServiceTest, APastEndIsPostedAllTheSameAndAFailureIsLogged) {
    sdk->failPosts = true;
    // The delay is in milliseconds from now and may be negative: 60 s before 21:00:00 gives
    // 20:59:00.
    service->Schedule("late", -60'000);
    ASSERT_EQ(sdk->posted.size(), 1u);
    EXPECT_EQ(sdk->posted[0].send_after, "Tuesday, 22 December 2026 20:59:00");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, LogLevel::Error);
    EXPECT_EQ(log.Lines().back().text, "[Pushes] Post notification failed");
}

TEST_F(NotificationServiceTest, CancelAllClearsTheShownNotifications) {
    service->CancelAll();
    // One clear and nothing else: it works without Init and does not start the SDK.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Clear"}));
}

}  // namespace
}  // namespace hb
