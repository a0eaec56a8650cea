/*
 * Checks a registry that finds interface markers by id, either at once or through callbacks that
 * wait until a marker registers. The markers are local objects of each test and the holder hands
 * out references to them, so their lifetime matters: one that is destroyed must no longer be found
 * or served.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "services/tutorial/TutorialFakes.h"

namespace hb {
namespace {

TEST(InterfaceMarkersHolder, GetAsyncCallsOnceWhenTheMarkerRegisters) {
    InterfaceMarkersHolder holder;
    int calls = 0;
    holder.GetAsync("shop", [&](IInterfaceMarker& marker) {
        EXPECT_EQ(marker.Id(), "shop");
        ++calls;
    });
    PressableMarker other("other");
    holder.Register(other);
    EXPECT_EQ(calls, 0);
    PressableMarker marker("shop");
    holder.Register(marker);
    // A callback is used up by the first marker it receives, so registering again must not call it
    // twice.
    holder.Register(marker);
    EXPECT_EQ(calls, 1);
}

TEST(InterfaceMarkersHolder, ACallbackThatDestroysTheMarkerLeavesTheNextWaitingForANewOne) {
    InterfaceMarkersHolder holder;
    // The optional lets the callback destroy the marker while Register is still running.
    std::optional<PressableMarker> first(std::in_place, "card");
    std::vector<std::string> calls;
    holder.GetAsync("card", [&](IInterfaceMarker&) {
        calls.push_back("destroys");
        first.reset();
    });
    holder.GetAsync("card", [&](IInterfaceMarker&) { calls.push_back("waits"); });
    // Callbacks run in the order they were added. Once the first has destroyed the marker there is
    // none to pass on, so the second stays queued for the next "card".
    holder.Register(*first);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroys"}));
    PressableMarker second("card");
    holder.Register(second);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroys", "waits"}));
}

TEST(InterfaceMarkersHolder, AFailingCallbackIsLoggedAndTheOthersAreServed) {
    InterfaceMarkersHolder holder;
    int served = 0;
    // Queued first, so an exception that escaped would keep the second callback from being served.
    holder.GetAsync("ok", [](IInterfaceMarker&) { throw std::runtime_error("broken step"); });
    holder.GetAsync("ok", [&](IInterfaceMarker&) { ++served; });
    LogCapture capture;
    PressableMarker marker("ok");
    EXPECT_NO_THROW(holder.Register(marker));
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(capture.Contains("broken step"));
}

TEST(InterfaceMarkersHolder, AGetAsyncOfARegisteredMarkerIsServedAtOnce) {
    InterfaceMarkersHolder holder;
    PressableMarker marker("ok");
    holder.Register(marker);
    int calls = 0;
    holder.GetAsync("ok", [&](IInterfaceMarker&) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(InterfaceMarkersHolder, TheMarkerRegisteredLastWinsAndAMissingIdIsAnError) {
    InterfaceMarkersHolder holder;
    PressableMarker first("card");
    PressableMarker second("card");
    holder.Register(first);
    holder.Register(second);
    // Both markers carry the same id, so only their addresses tell them apart.
    EXPECT_EQ(&holder.Get("card"), &second);
    EXPECT_THROW(holder.Get("nothing"), std::out_of_range);
}

TEST(InterfaceMarkersHolder, ADestroyedMarkerReadsAsNotRegistered) {
    InterfaceMarkersHolder holder;
    std::optional<PressableMarker> marker(std::in_place, "gone");
    holder.Register(*marker);
    marker.reset();
    // Find answers null for an absent marker, where Get throws.
    EXPECT_EQ(holder.Find("gone"), nullptr);
}

}  // namespace
}  // namespace hb
