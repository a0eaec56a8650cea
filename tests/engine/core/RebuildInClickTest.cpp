// A shop list rebuilt inside a click: the clicked card and its siblings are destroyed and new
// cards made while the event system is still dispatching that click.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/PointerInputModule.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hb::engine {
namespace {

/// Counts the frames it is updated in.
class Ticks : public Component {
public:
    explicit Ticks(int& updates) : updates_(updates) {}

protected:
    void Update(float) override { ++updates_; }

private:
    int& updates_;
};

class RebuildInClickTest : public testing::Test {
protected:
    RebuildInClickTest() {
        SceneObject& canvas = headless.engine.GetScene().CreateUiObject("Canvas");
        canvas.Layout().Stretch();
        eventSystem.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
        headless.engine.SetEventProcessor(
            [this] { eventSystem.Update(headless.engine.Input(), headless.engine.Time().unscaledTime); });
        list = &headless.engine.GetScene().CreateUiObject("List", &canvas);
        list->Layout().Stretch();
        Rebuild();
    }
    ~RebuildInClickTest() override { headless.engine.SetEventProcessor(nullptr); }

    /// Destroys every card and makes three new ones, each rebuilding the list when clicked.
    void Rebuild() {
        ++rebuilds;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            list->Child(i).Destroy();
        }
        subscriptions.clear();
        for (int i = 0; i < 3; ++i) {
            SceneObject& card = headless.engine.GetScene().CreateUiObject("Card" + std::to_string(i), list);
            card.Layout().SetAnchoredPosition({0, 300.f * static_cast<float>(i - 1)});
            card.Layout().SetSizeDelta({400, 200});
            card.AddComponent<Image>();
            card.AddComponent<Ticks>(updates);
            subscriptions.push_back(card.AddComponent<Button>().OnClick().Subscribe([this] { Rebuild(); }));
        }
    }

    int rebuilds = 0;
    int updates = 0;
    std::vector<Subscription> subscriptions;
    HeadlessEngine headless;
    EventSystem eventSystem;
    PointerInputModule inputModule{eventSystem};
    SceneObject* list = nullptr;
};

TEST_F(RebuildInClickTest, ClickedCardIsReplacedAfterThePass) {
    headless.Step(0.02);
    updates = 0;
    const Vec2 middle = headless.engine.Canvas().CanvasToWindow({540, 960});
    headless.platform.PressMouse(middle);
    headless.Step(0.02);
    ObjectRef clicked = list->Child(1);
    headless.platform.ReleaseMouse(middle);
    headless.Step(0.02);  // the click rebuilds: the old cards get no further calls
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(clicked);
    EXPECT_EQ(updates, 3);  // the old cards only in the press frame; the new ones start next frame
    EXPECT_EQ(list->ChildCount(), 3U);  // the old ones were freed at the end of the frame
    updates = 0;
    headless.Step(0.02);
    EXPECT_EQ(updates, 3);
    headless.platform.PressMouse(middle);
    headless.Step(0.02);
    headless.platform.ReleaseMouse(middle);
    headless.Step(0.02);
    EXPECT_EQ(rebuilds, 3);  // the new card in the same place is clickable
}

}  // namespace
}  // namespace hb::engine
