/*
 * Checks the static scheduler against a clock that moves only by hand. Actions enter through At,
 * with an absolute time in milliseconds, or After, with a delay from the clock's present time, and
 * a DoUpdate pass runs the ones that are due. Until Start, and again after Stop, actions are just
 * queued. Recorded actions append their names to one list, whose order shows what ran and when.
 * Queue and time source are static, so the fixture resets them before and after each test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class SchedulerTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        // The scheduler reads this very clock, so Advance moves its time. The clock is a member of
        // the fixture, so TearDown has to reset the scheduler before the clock is destroyed.
        Scheduler::Init(clock);
    }
    void TearDown() override { Scheduler::Reset(); }

    Scheduler::Action Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }

    ManualTimeUtils clock{10'000};
    std::vector<std::string> ran;
};

TEST_F(SchedulerTest, QueuesEverythingUntilStarted) {
    // Time 0 is long past for a clock at 10,000, yet the action does not run inside At, because
    // the scheduler has not been started.
    const ScheduleHandle handle = Scheduler::At(0, Record("old"));
    EXPECT_TRUE(handle.Pending());
    Scheduler::DoUpdate();  // passes do nothing before Start
    EXPECT_TRUE(ran.empty());

    Scheduler::Start();
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"old"}));
    EXPECT_FALSE(handle.Pending());
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
}

TEST_F(SchedulerTest, PastDueRunsInsideAtButTheCurrentMillisecondWaitsForThePass) {
    Scheduler::Start();
    // With the clock at 10,000, the stamp 9,999 is past due and runs inside the call. The stamp
    // 10,000 used next is not yet past, so it is queued.
    const ScheduleHandle past = Scheduler::At(clock.Now() - 1, Record("past"));
    EXPECT_EQ(ran, (std::vector<std::string>{"past"}));
    // An action that ran inside At leaves nothing to wait for, so its handle converts to false.
    EXPECT_FALSE(past);

    const ScheduleHandle current = Scheduler::At(clock.Now(), Record("now"));
    EXPECT_TRUE(current);
    EXPECT_EQ(current.TimeStamp(), clock.Now());
    EXPECT_EQ(ran.size(), 1u);
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"past", "now"}));
}

TEST_F(SchedulerTest, AfterCountsFromNow) {
    Scheduler::Start();
    // Due at 10,100: the pass at 10,099 must leave it alone, the one at 10,100 must run it.
    Scheduler::After(100, Record("later"));
    clock.Advance(99);
    Scheduler::DoUpdate();
    EXPECT_TRUE(ran.empty());
    clock.Advance(1);
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"later"}));
}

TEST_F(SchedulerTest, DueEntriesRunInInsertionOrderAndTheRestStay) {
    Scheduler::Start();
    // The three are due at 10,030, 10,500 and 10,010. At 10,030 the first and the last are due,
    // and the pass takes them in the order they were added, not by due time.
    Scheduler::After(30, Record("first, due later"));
    Scheduler::After(500, Record("not due"));
    Scheduler::After(10, Record("second, due earlier"));
    clock.Advance(30);
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"first, due later", "second, due earlier"}));
    EXPECT_EQ(Scheduler::QueuedCount(), 1u);
}

TEST_F(SchedulerTest, DisposedActionNeverRunsAndLeavesWhenDue) {
    Scheduler::Start();
    ScheduleHandle handle = Scheduler::After(10, Record("disposed"));
    handle.Dispose();
    EXPECT_FALSE(handle.Pending());
    EXPECT_EQ(Scheduler::QueuedCount(), 1u);  // stays until its time comes
    clock.Advance(10);
    Scheduler::DoUpdate();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
}

TEST_F(SchedulerTest, NextDueTimeIsTheEarliestActionStillToRun) {
    EXPECT_EQ(Scheduler::NextDueTime(), std::nullopt);
    // The queue is filled before Start, with the clock at 10,000: the due times are 10,050, 10,020
    // and 10,030.
    Scheduler::After(50, Record("late"));
    ScheduleHandle early = Scheduler::After(20, Record("early"));
    Scheduler::After(30, Record("middle"));
    EXPECT_EQ(Scheduler::NextDueTime(), clock.Now() + 20);

    early.Dispose();  // still queued, but it will never run
    EXPECT_EQ(Scheduler::NextDueTime(), clock.Now() + 30);

    // Left out by their times, one action for each time listed.
    Scheduler::After(30, Record("middle twin"));
    // One listed time leaves out one action. Two are due at 10,030, so the twin remains and the
    // answer is still 10,030.
    const double middle[] = {clock.Now() + 30};
    EXPECT_EQ(Scheduler::NextDueTime(middle), clock.Now() + 30);
    // Both actions at 10,030 are left out. The extra 10,020 matches only the disposed action,
    // which no longer counts, so 10,050 is next.
    const double bothMiddles[] = {clock.Now() + 30, clock.Now() + 30, clock.Now() + 20};
    EXPECT_EQ(Scheduler::NextDueTime(bothMiddles), clock.Now() + 50);
    const double everything[] = {clock.Now() + 30, clock.Now() + 30, clock.Now() + 50};
    EXPECT_EQ(Scheduler::NextDueTime(everything), std::nullopt);

    Scheduler::Start();
    clock.Advance(30);  // moving straight to the due time runs it and nothing later
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"middle", "middle twin"}));
    // The clock now stands at 10,030, so the remaining action at 10,050 is 20 ms away.
    EXPECT_EQ(Scheduler::NextDueTime(), clock.Now() + 20);
}

TEST_F(SchedulerTest, ExecuteRunsNowAndKeepsTheEntry) {
    Scheduler::Start();
    const ScheduleHandle handle = Scheduler::After(10, Record("action"));
    // Running by hand does not use up the entry: the pass at its due time runs the action a second
    // time.
    handle.Execute();
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_TRUE(handle.Pending());
    clock.Advance(10);
    Scheduler::DoUpdate();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SchedulerTest, OldHandleNeverReachesAnEntryThatReusedItsSlot) {
    Scheduler::Start();
    ScheduleHandle old = Scheduler::After(0, Record("old"));
    clock.Advance(1);
    Scheduler::DoUpdate();
    const ScheduleHandle fresh = Scheduler::After(10, Record("fresh"));
    EXPECT_FALSE(old.Pending());
    // Neither call may reach the newer entry, even if it took over the old one's slot; otherwise
    // "fresh" would be cancelled or run early.
    old.Dispose();
    old.Execute();
    EXPECT_TRUE(fresh.Pending());
    EXPECT_EQ(ran, (std::vector<std::string>{"old"}));
}

TEST_F(SchedulerTest, ActionsScheduledDuringAPass) {
    Scheduler::Start();
    Scheduler::After(0, [this] {
        ran.push_back("outer");
        Scheduler::At(clock.Now() - 1, Record("already due"));  // runs at once, inside the pass
        Scheduler::At(clock.Now(), Record("next frame"));       // not in this pass's snapshot
    });
    Scheduler::After(0, Record("queued second"));
    Scheduler::DoUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "already due", "queued second"}));
    Scheduler::DoUpdate();
    EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(SchedulerTest, HandleOfTheRunningActionIsNoLongerPending) {
    Scheduler::Start();
    // Declared before the action so that the lambda can refer to it; the assignment is complete by
    // the time the pass runs the action. The flag starts as true, so the test also fails if the
    // action does not run at all.
    ScheduleHandle handle;
    bool pendingWhileRunning = true;
    handle = Scheduler::After(0, [&] { pendingWhileRunning = handle.Pending(); });
    Scheduler::DoUpdate();
    EXPECT_FALSE(pendingWhileRunning);
}

TEST_F(SchedulerTest, ThrowingActionIsLoggedRemovedAndThePassGoesOn) {
    Scheduler::Start();
    int failures = 0;
    Scheduler::After(0, [&] {
        ++failures;
        throw std::runtime_error("cycle broke");
    });
    Scheduler::After(0, [&] {
        ++failures;
        throw 7;  // not a standard exception
    });
    Scheduler::After(0, Record("after the failure"));
    LogCapture log;
    Scheduler::DoUpdate();
    Scheduler::DoUpdate();
    // Two passes ran but each throwing action counted once, so a failed action is removed and not
    // tried again.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"after the failure"}));
    EXPECT_EQ(log.Count("[Scheduler] Scheduled action failed: cycle broke"), 1);
    EXPECT_EQ(log.Count("[Scheduler] Scheduled action failed: unknown exception"), 1);
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
}

TEST_F(SchedulerTest, ThrowingActionRunAtOnceIsLoggedNotThrown) {
    Scheduler::Start();
    LogCapture log;
    // Time 0 is past due, so the action runs inside At, where an escaping exception would reach
    // the caller.
    EXPECT_NO_THROW(Scheduler::At(0, [] { throw std::runtime_error("late boom"); }));
    EXPECT_TRUE(log.Contains("late boom"));
}

TEST_F(SchedulerTest, StopClearsTheQueueAndQueuesAgain) {
    Scheduler::Start();
    const ScheduleHandle dropped = Scheduler::After(10, Record("dropped"));
    Scheduler::Stop();
    EXPECT_FALSE(dropped.Pending());
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
    // Past due as well, and would run at once on a started scheduler; after Stop it just waits in
    // the queue.
    Scheduler::At(0, Record("queued while stopped"));
    EXPECT_TRUE(ran.empty());
}

TEST(Scheduler, WithoutTimeSourceAfterIsACallerError) {
    // This test has no fixture, so it clears the static state itself. After needs the clock to
    // turn a delay into a due time, while At is given the time outright.
    Scheduler::Reset();
    EXPECT_THROW(Scheduler::After(10, [] {}), std::logic_error);
    EXPECT_NO_THROW(Scheduler::At(10, [] {}));  // queuing before Start needs no clock
    Scheduler::Reset();
}

}  // namespace
}  // namespace hb
