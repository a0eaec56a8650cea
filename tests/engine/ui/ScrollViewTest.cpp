#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/layout/SizeFitter.h"
#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

/// A 400x400 clipped viewport at the centre (window pixels 170-370 by 380-580) scrolling a
/// column of ten 100-unit cards 20 apart: 1180 units of content, 780 to scroll. Every card is
/// a button counting its clicks.
struct ListScene : Scene {
    ListScene()
        : viewport(Box("viewport", {0, 0}, {400, 400})),
          content(GetScene().CreateUiObject("content", &viewport)) {
        viewport.AddComponent<ClipMask>();
        scroll.SetContent(content);
        RectTransform& rect = content.Layout();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        StackLayout& column = content.AddComponent<StackLayout>();
        column.SetSpacing(20);
        column.SetControlChildSize(true, true);
        column.SetExpandChildren(true, false);
        content.AddComponent<SizeFitter>(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
        for (int i = 0; i < 10; ++i) {
            SceneObject& card = Box("card" + std::to_string(i), {0, 0}, {100, 100}, &content);
            card.AddComponent<SizeHint>(-1.f, 100.f);
            card.AddComponent<Button>().OnClick().Add([this] { ++clicks; });
        }
        Frame();
    }
    /// A finger down at `from` (window pixels), moved by `step` pixels in each of `frames`
    /// frames, then lifted.
    void Swipe(Vec2 from, Vec2 step, int frames) {
        Platform().TouchDown(0, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Platform().TouchMove(0, from + step * static_cast<float>(i));
            Frame();
        }
        Platform().TouchUp(0, from + step * static_cast<float>(frames));
        Frame();
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            Frame();
        }
    }

    SceneObject& viewport;
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    SceneObject& content;
    int clicks = 0;
};

constexpr Vec2 kFirstCard{270, 405};  // window pixels

TEST(ScrollView, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    const struct {
        int frames;
        int wantClicks;
        float minOffset, maxOffset;
    } cases[] = {
        {0, 1, 0, 0},  // a tap
        {1, 1, 0, 0},  // 5 pixels: under the drag threshold
        // 10 frames of 10 pixels up: the drag starts at the threshold, 180 units later it is let go.
        {10, 0, 180, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames");
        ListScene ui;
        ui.Swipe(kFirstCard, {0, c.frames == 1 ? -5.f : -10.f}, c.frames);
        EXPECT_EQ(ui.clicks, c.wantClicks);
        EXPECT_GE(ui.scroll.Offset().y, c.minOffset);
        EXPECT_LE(ui.scroll.Offset().y, c.maxOffset + 1);
    }
}

TEST(ScrollView, AFlingCoastsSlowerAndSlowerAndSpringsBackFromTheEnd) {
    ListScene ui;
    ui.Swipe(kFirstCard, {0, -20}, 8);  // 20 pixels a frame: 2000 units a second
    float offset = ui.scroll.Offset().y;
    float speed = ui.scroll.Velocity().y;
    EXPECT_GT(speed, 1000);
    for (int frame = 0; frame < 10; ++frame) {
        ui.Frame();
        EXPECT_GT(ui.scroll.Offset().y, offset);
        EXPECT_LT(ui.scroll.Velocity().y, speed);
        offset = ui.scroll.Offset().y;
        speed = ui.scroll.Velocity().y;
    }
    ui.Wait(3);
    EXPECT_EQ(ui.scroll.Offset().y, 780);
    EXPECT_EQ(ui.scroll.Velocity().y, 0);
    EXPECT_FLOAT_EQ(ui.scroll.NormalizedPosition().y, 1);
}

TEST(ScrollView, PullingPastTheStartGivesWayAndSpringsBack) {
    ListScene ui;
    ui.Platform().TouchDown(0, kFirstCard);
    ui.Frame();
    for (int i = 1; i <= 10; ++i) {
        ui.Platform().TouchMove(0, kFirstCard + Vec2{0, 10.f * static_cast<float>(i)});
        ui.Frame();
    }
    const float pulled = ui.scroll.Offset().y;  // the finger went 180 units past the start
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -180);
    ui.Platform().TouchUp(0, kFirstCard + Vec2{0, 100});
    ui.Wait(1);
    EXPECT_EQ(ui.scroll.Offset().y, 0);
}

TEST(ScrollView, TheWheelScrollsByStepsWithinTheEnds) {
    ListScene ui;
    ui.Platform().MoveMouse(kFirstCard);
    const struct {
        float wheel;
        float want;
    } steps[] = {{-1, 60}, {-2, 180}, {5, 0}, {-100, 780}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.wheel);
        ui.Platform().Scroll({0, step.wheel});
        ui.Frame();
        EXPECT_EQ(ui.scroll.Offset().y, step.want);
    }
}

TEST(ScrollView, ThePositionCanBeReadAndSet) {
    ListScene ui;
    ui.scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(ui.scroll.Offset().y, 390);
    EXPECT_EQ(ui.content.Layout().AnchoredPosition().y, 390);
    ui.scroll.ScrollTo(ui.content.Child(3));  // three cards and gaps above it
    EXPECT_EQ(ui.scroll.Offset().y, 360);
    ui.scroll.ScrollTo(ui.content.Child(9));  // as far as the end allows
    EXPECT_EQ(ui.scroll.Offset().y, 780);
    ui.Frame();
    EXPECT_EQ(ui.scroll.Offset().y, 780);  // it stays where it was put
    ui.TapAt({0, 100});                    // 100 units below the top: 880 units into the content, on card 7
    ui.scroll.SetOffset({0, 0});
    EXPECT_EQ(ui.scroll.Offset().y, 0);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(ScrollView, ASidewaysViewTakesTheWheelAsLeftAndRight) {
    ListScene ui;
    ui.scroll.SetDirections(true, false);
    ui.content.Layout().SetPivot({0, 1});
    ui.content.Layout().SetSizeDelta({200, 0});  // 200 units wider than the viewport
    ui.Frame();
    ui.Platform().MoveMouse(kFirstCard);
    ui.Platform().Scroll({0, -1});
    ui.Frame();
    EXPECT_EQ(ui.scroll.Offset(), (Vec2{60, 0}));
    ui.Swipe(kFirstCard, {-10, 0}, 10);
    EXPECT_GT(ui.scroll.Offset().x, 150);
    EXPECT_EQ(ui.scroll.Offset().y, 0);
}

TEST(ScrollView, TheDragThresholdIsTheSameShareOfEveryDisplay) {
    const struct {
        Vec2 window;
        float movedPx;
        bool drags;
    } cases[] = {
        {{540, 960}, 12, true},     // 10 pixels in this window
        {{1080, 1920}, 12, false},  // 20 pixels on a phone of this size
        {{1080, 1920}, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " wide, " << c.movedPx << " px");
        ListScene ui;
        ui.headless.renderer.SetWindowSize(c.window);
        ui.Frame();
        const float scale = c.window.x / 540;
        const Vec2 start = kFirstCard * scale;
        ui.Platform().TouchDown(0, start);
        ui.Frame();
        ui.Platform().TouchMove(0, start - Vec2{0, c.movedPx});
        ui.Frame();
        EXPECT_EQ(ui.scroll.IsDragging(), c.drags);
    }
}

}  // namespace
}  // namespace hb::engine
