#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"

namespace hb {
namespace {

TEST(Event, CallsInSubscriptionOrderAndRemovesSafelyDuringACall) {
    Event<int> event;
    std::vector<int> calls;
    Event<int>::HandlerId second = 0;
    event.Add([&](int v) {
        calls.push_back(v);
        event.Remove(second);                                 // removed before it runs
        event.Add([&](int w) { calls.push_back(w * 100); });  // first called next time
    });
    second = event.Add([&](int v) { calls.push_back(-v); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 200}));
}

TEST(Event, HandlerRemovingItselfKeepsItsCapturesUntilItReturns) {
    Event<> event;
    Event<>::HandlerId self = 0;
    std::string seen;
    self = event.Add([&event, &self, &seen, text = std::string(64, 'x')] {
        event.Remove(self);
        seen = text;  // read after the removal: the capture must still be alive
    });
    event.Invoke();
    EXPECT_EQ(seen, std::string(64, 'x'));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, OneShotFiringCallsNoRemovedHandler) {
    Event<> event;
    std::vector<int> calls;
    Event<>::HandlerId second = 0;
    Event<>::HandlerId third = 0;
    bool fired = false;
    // During a call, the first removes the second, then fires the rest once: the second is gone.
    event.Add([&] {
        if (std::exchange(fired, true)) {
            return;
        }
        calls.push_back(1);
        event.Remove(second);
        event.InvokeAndClear();
    });
    second = event.Add([&] { calls.push_back(2); });
    // Within the one-shot firing, a handler removing a later one keeps it from being called.
    third = event.Add([&] {
        calls.push_back(3);
        event.Remove(third + 1);
    });
    event.Add([&] { calls.push_back(4); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ThrowingHandlerEndsOnlyItselfAndTheEventStillCompacts) {
    const struct {
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {[] { throw std::runtime_error("boom"); }, "[Event] Handler failed: boom"},
        {[] { throw 7; }, "[Event] Handler failed: unknown exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        Event<> event;
        int after = 0;
        auto capture = std::make_shared<int>(0);
        const std::weak_ptr<int> captureAlive = capture;
        const Event<>::HandlerId failing = event.Add([&c, capture = std::move(capture)] { c.fail(); });
        event.Add([&] { ++after; });
        LogCapture log;
        event.Invoke();
        EXPECT_EQ(after, 1);
        EXPECT_TRUE(log.Contains(c.logged));
        // Removed while no call runs, the handler is dropped at once, its captures with it.
        event.Remove(failing);
        EXPECT_TRUE(captureAlive.expired());
    }
}

TEST(Event, SubscriptionUnsubscribesAndMayOutliveTheEvent) {
    Subscription kept;
    int calls = 0;
    {
        Event<> event;
        Subscription scoped = event.Subscribe([&] { ++calls; });
        kept = event.Subscribe([&] { ++calls; });
        event.Invoke();
        scoped.Reset();
        event.Invoke();
    }
    EXPECT_EQ(calls, 3);
    kept.Reset();  // the event is gone: nothing happens
}

TEST(Observable, NotifiesAtOnceThenOnChangesOnly) {
    Observable<double> value(1.0);
    std::vector<double> seen;
    Subscription sub = value.Subscribe([&](const double& v) { seen.push_back(v); });
    value.Set(1.0);
    value.Set(2.0);
    value.SetForced(2.0);
    EXPECT_EQ(seen, (std::vector<double>{1.0, 2.0, 2.0}));
}

}  // namespace
}  // namespace hb
