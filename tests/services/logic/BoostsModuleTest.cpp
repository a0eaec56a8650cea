/*
 * Checks how the boosts module turns grants into per-place income and speed factors, a prestige
 * bonus, saved records and events, and how it undoes them. Timed boosts store a start time in the
 * player state and end through the scheduler; permanent ones store a count and are applied again
 * by Init. The fixture logs each event as a line, so tests can compare both content and order.
 * Clock stamps and end times are milliseconds, while balance durations are seconds.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "localization/Localization.h"
#include "services/logic/BoostsModule.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// Boosts left without a duration are permanent, so Timed is what gives a boost an end: 10 s
// applied at stamp 1000 ends at 11000.
BoostBalanceData Timed(double seconds, OrderedMap<double> rate, OrderedMap<double> time = {}) {
    BoostBalanceData boost;
    boost.Duration = seconds;
    boost.RateMultiplier = std::move(rate);
    boost.TimeMultiplier = std::move(time);
    return boost;
}

BalanceData MakeBalance() {
    BalanceData balance;
    balance.Boosts["Double"] = Timed(10, {{"p1", 2}});
    balance.Boosts["Triple"] = Timed(20, {{"p1", 3}}, {{"p2", 4}});
    balance.Boosts["Genie"] = Timed(60, {{"p1", 5}, {"p2", 5}});
    balance.Boosts["Genie"].NotifyEnd = true;
    balance.Boosts["Genie"].NotificationsMessage = "genieEnds";
    BoostBalanceData permanent;
    permanent.RateMultiplier = {{"p1", 2}};
    permanent.Automation = {{"p2", false}, {"p1", true}};
    permanent.PrestigeMul = 0.5;
    balance.Boosts["Forever"] = permanent;
    BoostBalanceData prestige = Timed(30, {});
    prestige.PrestigeMul = 0.5;
    balance.Boosts["Bloom"] = prestige;
    balance.Speedups["Skip"].SpeedupTime = {{"p1", 30}, {"p2", 1.5}};
    return balance;
}

class BoostsModuleTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        Scheduler::Init(clock);
        Scheduler::Start();
        Localization::Reset();
        // Called before Record, so anything raised by the first Init stays out of the log. The
        // module keeps using this state object, which lets tests read the grants from it.
        boosts.Init(state);
        Record();
    }
    void TearDown() override { Scheduler::Reset(); }

    /// Every event of the module as one line each.
    void Record() {
        subscriptions.push_back(
            boosts.Automated.Subscribe([this](const PlaceId& p) { log.push_back("auto " + p.Value()); }));
        subscriptions.push_back(boosts.IncomeChanged.Subscribe(
            [this](const PlaceId& p) { log.push_back("income " + p.Value()); }));
        subscriptions.push_back(
            boosts.SpeedChanged.Subscribe([this](const PlaceId& p) { log.push_back("speed " + p.Value()); }));
        subscriptions.push_back(boosts.TimeSkip.Subscribe([this](const PlaceId& p, double ms) {
            log.push_back("skip " + p.Value() + " " + std::to_string(int(ms)));
        }));
        subscriptions.push_back(
            boosts.BoostApplyed.Subscribe([this](const BoostId& b, std::optional<double> end) {
                log.push_back("applied " + b.Value() + (end ? " " + std::to_string(int(*end)) : ""));
            }));
        subscriptions.push_back(boosts.BoostRemoved.Subscribe(
            [this](const BoostId& b) { log.push_back("removed " + b.Value()); }));
        subscriptions.push_back(boosts.OnReset.Subscribe([this] { log.push_back("reset"); }));
    }

    /// What the prestige reset does to the module: a new state without boosts, then Reset.
    void PrestigeReset() {
        // Leaves the scheduler alone: removals queued before the reset still come due afterwards.
        // From here on the fixture's state is no longer the one the module writes to.
        boosts.Init(std::make_shared<PlayerState>());
        boosts.Reset();
    }

    void AdvanceTo(double stamp) {
        clock.Set(stamp);
        Scheduler::DoUpdate();
    }

    ManualTimeUtils clock{1'000};
    BalanceData balance = MakeBalance();
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    BoostsModule boosts{balance, clock};
    std::vector<Subscription> subscriptions;
    std::vector<std::string> log;
};

TEST_F(BoostsModuleTest, FactorsStackPerPlaceAndUnboostedPlacesReportDefaults) {
    // The defaults differ: a place never boosted has an income factor of 0 but a speed factor of
    // 1.
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 0);
    EXPECT_EQ(boosts.GetSpeedupFactor(PlaceId("p1")), 1);

    boosts.ApplyBoost(BoostId("Double"), true);
    boosts.ApplyBoost(BoostId("Triple"), true);
    // Factors multiply, 2 * 3 = 6; Triple speeds up p2 only, so p2 keeps the income default of 0.
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 6);
    EXPECT_EQ(boosts.GetSpeedupFactor(PlaceId("p2")), 4);
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p2")), 0);

    boosts.RemoveBoost(BoostId("Double"));
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 3);
    boosts.RemoveBoost(BoostId("Triple"));
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 1);  // the entry stays at 1
    EXPECT_EQ(boosts.GetSpeedupFactor(PlaceId("p2")), 1);
}

TEST_F(BoostsModuleTest, ApplyRaisesEventsInOrderAndRecordsTheGrant) {
    boosts.ApplyBoost(BoostId("Triple"), true);
    boosts.ApplyBoost(BoostId("Forever"), true);
    // The applied event closes each group, after the per-place ones. Triple ends at 1000 + 20 *
    // 1000 = 21000; a permanent boost carries no end.
    EXPECT_EQ(log, (std::vector<std::string>{"income p1", "speed p2", "applied Triple 21000",
                                             // automation listed as false still automates
                                             "auto p2", "auto p1", "income p1", "applied Forever"}));
    EXPECT_EQ(state->BoostStartTime.at("Triple"), 1'000);
    EXPECT_EQ(state->BoostsAmount.at("Forever"), 1);
    EXPECT_FALSE(state->BoostStartTime.contains("Forever"));
    EXPECT_EQ(boosts.GetEndTime(BoostId("Triple")), 21'000);
    EXPECT_EQ(boosts.GetEndTime(BoostId("Forever")), std::nullopt);
}

TEST_F(BoostsModuleTest, TimedBoostEndsAtItsEndWithPrestigeBonusUndone) {
    boosts.ApplyBoost(BoostId("Bloom"), true);
    EXPECT_DOUBLE_EQ(boosts.PrestigeMul(), 0.5);
    log.clear();

    // The end is 1000 + 30000 = 31000: one millisecond earlier the boost still holds, at the stamp
    // itself it goes.
    AdvanceTo(30'999);
    EXPECT_TRUE(log.empty());
    AdvanceTo(31'000);
    EXPECT_EQ(log, (std::vector<std::string>{"removed Bloom"}));
    EXPECT_DOUBLE_EQ(boosts.PrestigeMul(), 0);
    EXPECT_FALSE(state->BoostStartTime.contains("Bloom"));
}

TEST_F(BoostsModuleTest, RemovingWhatIsNotRunningChangesNothingButAlwaysClearsTheGenie) {
    boosts.ApplyBoost(BoostId("Forever"), true);
    log.clear();
    boosts.RemoveBoost(BoostId("Forever"));  // permanent
    boosts.RemoveBoost(BoostId("Double"));   // never applied
    boosts.RemoveBoost(BoostId("Nowhere"));  // not even in the balance
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 2);

    boosts.ApplyBoost(BoostId("Genie"), true);
    EXPECT_TRUE(boosts.GenieActive());
    boosts.RemoveBoost(BoostId("Genie"));
    EXPECT_FALSE(boosts.GenieActive());
    boosts.ApplyBoost(BoostId("Genie"), true);
    // Only extends the running boost, so the single removal below ends both grants and takes p2
    // from 5 back to 1.
    boosts.ApplyBoost(BoostId("Genie"), true);
    boosts.RemoveBoost(BoostId("Genie"));
    log.clear();
    boosts.RemoveBoost(BoostId("Genie"));  // no longer running: only the flag
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p2")), 1);
}

TEST_F(BoostsModuleTest, PermanentBoostGrantedTwiceAppliesTwiceAtEveryStart) {
    boosts.ApplyBoost(BoostId("Forever"), true);
    boosts.ApplyBoost(BoostId("Forever"), true);
    EXPECT_EQ(state->BoostsAmount.at("Forever"), 2);

    // A second module over the saved state plays the part of a restart: the count of 2 gives
    // income 2 * 2 = 4 and a prestige bonus of 0.5 + 0.5 = 1.
    BoostsModule restarted(balance, clock);
    int removed = 0;
    restarted.BoostRemoved.Add([&](const BoostId&) { ++removed; });
    restarted.Init(state);
    EXPECT_EQ(restarted.GetIncomeMultiplyer(PlaceId("p1")), 4);
    EXPECT_DOUBLE_EQ(restarted.PrestigeMul(), 1);
    AdvanceTo(1e12);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(restarted.GetIncomeMultiplyer(PlaceId("p1")), 4);
}

TEST_F(BoostsModuleTest, ReapplyingARunningBoostExtendsIt) {
    boosts.ApplyBoost(BoostId("Double"), true);  // ends at 11000
    AdvanceTo(6'000);
    log.clear();
    boosts.ApplyBoost(BoostId("Double"), true);  // now ends at 16000
    // No income event: extending only moves the start to 6000 and the end to 6000 + 10000 = 16000,
    // without doubling the factor again.
    EXPECT_EQ(log, (std::vector<std::string>{"applied Double 16000"}));
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 2);
    EXPECT_EQ(state->BoostStartTime.at("Double"), 6'000);

    AdvanceTo(11'000);
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 2);
    EXPECT_EQ(boosts.GetEndTime(BoostId("Double")), 16'000);
    AdvanceTo(16'000);
    EXPECT_EQ(log, (std::vector<std::string>{"applied Double 16000", "income p1", "removed Double"}));
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 1);
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
}

TEST_F(BoostsModuleTest, GenieGrantedAgainClearsItsFlagOnlyAtTheLatestEnd) {
    for (const bool resetBetween : {false, true}) {
        SCOPED_TRACE(resetBetween ? "granted again after a prestige reset" : "extended");
        // Both passes share the fixture, so the clock is turned back; the first pass has already
        // ended its boost by then.
        clock.Set(1'000);
        boosts.ApplyBoost(BoostId("Genie"), true);  // ends at 61000
        if (resetBetween) {
            PrestigeReset();
        }
        AdvanceTo(31'000);
        boosts.ApplyBoost(BoostId("Genie"), true);  // ends at 91000
        // The end of the first grant. It must leave the flag on, also when a reset came between
        // the two grants.
        AdvanceTo(61'000);
        EXPECT_TRUE(boosts.GenieActive());
        AdvanceTo(91'000);
        EXPECT_FALSE(boosts.GenieActive());
        EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p2")), 1);
    }
}

TEST_F(BoostsModuleTest, RemovalFromBeforeAPrestigeResetSparesTheNewGrant) {
    boosts.ApplyBoost(BoostId("Double"), true);  // ends at 11000
    PrestigeReset();
    // A reset drops the entry, so the income is 0 again, not the 1 that a removal leaves.
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 0);
    EXPECT_EQ(log.back(), "reset");

    AdvanceTo(6'000);
    boosts.ApplyBoost(BoostId("Double"), true);  // ends at 16000
    log.clear();
    AdvanceTo(11'000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 2);
    AdvanceTo(16'000);
    EXPECT_EQ(log, (std::vector<std::string>{"income p1", "removed Double"}));
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 1);
}

TEST_F(BoostsModuleTest, GenieEndedByAResetStillClearsItsFlagWhenItsTimeRunsOut) {
    boosts.ApplyBoost(BoostId("Genie"), true);  // ends at 61000
    PrestigeReset();
    // Reset leaves the flag on, although the boost's effects are gone; the end queued by the grant
    // turns it off later.
    EXPECT_TRUE(boosts.GenieActive());
    log.clear();

    AdvanceTo(61'000);
    EXPECT_FALSE(boosts.GenieActive());
    EXPECT_TRUE(log.empty());  // nothing was running any more
}

TEST_F(BoostsModuleTest, InitReappliesSavedBoostsAndSortsTheirEndsAroundNow) {
    Scheduler::Stop();  // start-up: the scheduler is not running yet
    auto saved = std::make_shared<PlayerState>();
    // With now at 1000, Genie ends at 60000, Double at -9000 + 10000 = 1000, exactly now, and
    // Triple at 10000 + 20000 = 30000. Gone isn't in the balance.
    saved->BoostStartTime = {{"Genie", 0}, {"Double", -9'000}, {"Gone", 0}, {"Triple", 10'000}};
    // A count of 0 applies nothing, so Triple comes only from its start time; Retired isn't in the
    // balance.
    saved->BoostsAmount = {{"Forever", 1}, {"Retired", 2}, {"Triple", 0}};
    clock.Set(1'000);

    BoostsModule restarted(balance, clock);
    LogCapture capture;
    restarted.Init(saved);
    EXPECT_TRUE(capture.Contains("\"Gone\""));
    EXPECT_TRUE(capture.Contains("\"Retired\""));
    // Unknown ids are logged but kept in the save, where ApplyBoost would throw.
    EXPECT_TRUE(saved->BoostStartTime.contains("Gone"));
    EXPECT_EQ(saved->BoostsAmount.at("Retired"), 2);

    // Genie 5, Double 2, Triple 3 and Forever 2. Double still counts although its end is reached,
    // because no scheduler pass has removed it.
    EXPECT_EQ(restarted.GetIncomeMultiplyer(PlaceId("p1")), 5 * 2 * 3 * 2);
    EXPECT_TRUE(restarted.GenieActive());
    // Double ended exactly now: in neither list.
    EXPECT_EQ(restarted.GetEndTimes(), (std::vector<std::pair<BoostId, double>>{{BoostId("Triple"), 30'000},
                                                                                {BoostId("Genie"), 60'000}}));
    EXPECT_TRUE(restarted.GetPassedGetEndTimes().empty());
    // Only the clock moves, without an update, so the ended boosts stay recorded and are sorted by
    // end into the passed list.
    clock.Set(40'000);
    EXPECT_EQ(
        restarted.GetPassedGetEndTimes(),
        (std::vector<std::pair<BoostId, double>>{{BoostId("Double"), 1'000}, {BoostId("Triple"), 30'000}}));
}

TEST_F(BoostsModuleTest, NotificationDataListsRunningBoostsThatNotifyTheirEnd) {
    boosts.ApplyBoost(BoostId("Genie"), true);
    boosts.ApplyBoost(BoostId("Double"), true);
    clock.Set(21'000);
    // The value is the time left, 61000 - 21000 = 40000, not a stamp. Double has no end notice
    // set, and its end at 11000 is past.
    EXPECT_EQ(boosts.GetBoostsNotifiationData(),
              (std::vector<std::pair<std::string, double>>{{"genieEnds", 40'000}}));
}

TEST_F(BoostsModuleTest, SpeedupSkipsTimePerPlaceInMilliseconds) {
    boosts.ApplySpeedup(SpeedupId("Skip"));
    EXPECT_EQ(log, (std::vector<std::string>{"skip p1 30000", "skip p2 1500"}));
}

TEST_F(BoostsModuleTest, MissingIdsFailNamingTheId) {
    // Catches only out_of_range, so another exception type fails the test instead of passing as a
    // message.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { boosts.ApplyBoost(BoostId("Nope"), true); }), "Unknown boost \"Nope\"");
    EXPECT_EQ(message([&] { boosts.GetEndTime(BoostId("Nope")); }), "Unknown boost \"Nope\"");
    EXPECT_EQ(message([&] { boosts.ApplySpeedup(SpeedupId("Nope")); }), "Unknown speed-up \"Nope\"");
    // With false the boost relies on a start time already in the state, and Double was never
    // granted here.
    EXPECT_EQ(message([&] { boosts.ApplyBoost(BoostId("Double"), false); }),
              "Boost \"Double\" has no recorded start time");
    EXPECT_EQ(boosts.GetIncomeMultiplyer(PlaceId("p1")), 0);  // the failed apply left nothing behind
}

}  // namespace
}  // namespace hb
