#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "services/tutorial/InterfaceMarkersHolder.h"
#include "services/tutorial/TutorialFakes.h"

namespace hb {
namespace {

TEST(InterfaceMarkersHolder, GetAsyncCallsOnceInTheFrameTheMarkerRegisters) {
    InterfaceMarkersHolder holder;
    std::vector<int> calledInFrame;
    int frame = 0;
    holder.GetAsync("shop", [&](IInterfaceMarker& marker) {
        EXPECT_EQ(marker.Id(), "shop");
        calledInFrame.push_back(frame);
    });
    PressableMarker marker("shop");
    for (frame = 1; frame <= 5; ++frame) {
        if (frame == 3) {
            holder.Register(marker);
        }
        holder.Update();
    }
    EXPECT_EQ(calledInFrame, (std::vector<int>{3}));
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
    EXPECT_EQ(&holder.Get("card"), &second);
    EXPECT_THROW(holder.Get("nothing"), std::out_of_range);
}

TEST(InterfaceMarkersHolder, ADestroyedMarkerReadsAsNotRegistered) {
    InterfaceMarkersHolder holder;
    std::optional<PressableMarker> marker(std::in_place, "gone");
    holder.Register(*marker);
    marker.reset();
    EXPECT_EQ(holder.Find("gone"), nullptr);
}

}  // namespace
}  // namespace hb
