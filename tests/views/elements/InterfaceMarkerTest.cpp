/*
 * Checks the markers that give scene elements an id. A marker registers with the static holder
 * when it is enabled, and Get, Find and GetAsync look it up there. A press or click on the element
 * fires Clicked, which uses up its subscriptions. A shop card's marker builds its id from the item
 * on the card, and GetRect gives the element's place in viewport units.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "scene/SchedulerTicker.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "views/elements/InterfaceMarker.h"

namespace hb {
namespace {

using engine::SceneObject;
using Scene = engine::uitest::InputScene<engine::PointerInputModule>;

struct MarkerScene : Scene {
    // The holder is shared by the whole process, so markers and waiting requests from an earlier
    // test are dropped first.
    MarkerScene() { InterfaceMarkersHolder::ResetInstance(); }
    InterfaceMarkersHolder& Holder() { return InterfaceMarkersHolder::Instance(); }
    InterfaceMarker& Marked(std::string id, MarkerType type = MarkerType::Down, Vec2 at = {0, 0}) {
        return Box(id, at).AddComponent<InterfaceMarker>(id, type);
    }
};

class Card : public engine::Component, public IShopCard {
public:
    std::string Id() const override { return itemId; }
    // Copies the item id along with the component; CloneObject in the shop card test needs a card
    // that can be cloned.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Card>(*this); }
    std::string itemId;
};

TEST(InterfaceMarker, FiresOncePerSubscriptionOnItsKindOfPress) {
    const struct {
        MarkerType type;
        bool pressOnly;  // a press without release
        int want;
    } cases[] = {{MarkerType::Down, true, 1},
                 {MarkerType::Down, false, 1},
                 {MarkerType::Click, true, 0},
                 {MarkerType::Click, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << (c.pressOnly ? " press" : " click"));
        MarkerScene ui;
        InterfaceMarker& marker = ui.Marked("build", c.type);
        int fired = 0;
        marker.Clicked().Add([&fired] { ++fired; });
        if (c.pressOnly) {
            // The button stays down: a Down marker fires on this alone, a Click marker still waits
            // for the release.
            ui.Platform().PressMouse(Scene::Px({0, 0}));
            ui.Frame();
        } else {
            ui.ClickAt({0, 0});
        }
        EXPECT_EQ(fired, c.want);
        ui.Frame(1);
        ui.ClickAt({0, 0});  // the subscription was used up
        // A Click marker that saw only a press has not fired, so its subscription is still there
        // and this click raises the count from 0 to 1. In the other rows the count stays at 1.
        EXPECT_EQ(fired, c.want == 0 ? 1 : c.want);
    }
}

TEST(InterfaceMarker, SubscriberAddedWhileFiringWaitsForTheNextFiring) {
    MarkerScene ui;
    InterfaceMarker& marker = ui.Marked("collect");
    std::vector<std::string> calls;
    marker.Clicked().Add([&] {
        calls.push_back("first");
        // Added while the marker is firing, so it must not join that firing. The second click then
        // runs it alone, as "first" has been used up.
        marker.Clicked().Add([&] { calls.push_back("second"); });
    });
    ui.ClickAt({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    ui.Frame(1);
    ui.ClickAt({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(InterfaceMarker, RegistersOnEveryEnableAndTheLastEnabledWins) {
    MarkerScene ui;
    InterfaceMarker& first = ui.Marked("shop");
    InterfaceMarker& second = ui.Marked("shop");
    // Both markers carry the same id; the second was enabled later and took over the entry.
    EXPECT_EQ(&ui.Holder().Get("shop"), &second);
    first.Object().SetActive(false);
    first.Object().SetActive(true);
    EXPECT_EQ(&ui.Holder().Get("shop"), &first);
    first.Object().SetActive(false);  // disabled markers stay registered
    EXPECT_EQ(&ui.Holder().Get("shop"), &first);
}

TEST(InterfaceMarker, DestroyedMarkerReadsAsNotRegistered) {
    MarkerScene ui;
    InterfaceMarker& marker = ui.Marked("card");
    marker.Object().Destroy();
    // The object is freed in the next frame, but the holder must stop handing it out as soon as it
    // is destroyed.
    EXPECT_EQ(ui.Holder().Find("card"), nullptr);
    EXPECT_THROW(ui.Holder().Get("card"), std::out_of_range);
    ui.Frame();  // frees it

    IInterfaceMarker* served = nullptr;
    // No marker with this id exists, so the request stays open until one registers.
    ui.Holder().GetAsync("card", [&served](IInterfaceMarker& found) { served = &found; });
    ui.Frame();
    EXPECT_EQ(served, nullptr);
    InterfaceMarker& rebuilt = ui.Marked("card");
    // No frame ran in between: registering the new marker serves the waiting request directly.
    EXPECT_EQ(served, &rebuilt);
}

/// Shows its object's hidden child in its first Update.
class ShowChildOnUpdate : public engine::Component {
protected:
    // Expects the object to have at least one child.
    void Update(float /*dtSec*/) override { Object().Child(0).SetActive(true); }
};

TEST(InterfaceMarker, AMarkerShownAfterTheTickerRanIsServedInThatFrame) {
    MarkerScene ui;
    // Created first so that it updates before the object that shows the marker. A request served
    // only from the ticker's own update would have to wait for the next frame.
    ui.GetScene().CreateObject("ticker").AddComponent<SchedulerTicker>();
    SceneObject& later = ui.GetScene().CreateUiObject("shows later", &ui.canvas);
    SceneObject& hidden = ui.Box("shop", {0, 0}, {200, 200}, &later);
    hidden.SetActive(false);
    // Added while its object is inactive, so it does not register yet and the request below has to
    // wait.
    hidden.AddComponent<InterfaceMarker>("shop");
    int served = 0;
    ui.Holder().GetAsync("shop", [&served](IInterfaceMarker&) { ++served; });
    later.AddComponent<ShowChildOnUpdate>();  // updates after the ticker, which woke first
    ui.Frame();
    EXPECT_TRUE(hidden.ActiveInHierarchy());
    EXPECT_EQ(served, 1);
}

TEST(InterfaceMarker, ShopCardMarkerTakesTheItemIdAtEveryEnable) {
    MarkerScene ui;
    SceneObject& cardTemplate = ui.GetScene().CreateTemplate("card");
    Card& templateCard = cardTemplate.AddComponent<Card>();
    // The marker is given the template's card, yet after cloning it has to read the clone's own
    // card; the ids checked below come from the clone.
    cardTemplate.AddComponent<InterfaceMarker>().SetShopItem(&templateCard);

    SceneObject& card = ui.GetScene().CloneObject(cardTemplate, &ui.canvas);
    // The id is read on enabling, so the card is switched off while its item changes. The marker's
    // id is "purchase-" followed by the item id.
    card.SetActive(false);
    card.GetComponent<Card>()->itemId = "automate1";
    card.SetActive(true);
    EXPECT_EQ(ui.Holder().Get("purchase-automate1").Id(), "purchase-automate1");

    // The same card is used for another item: enabling it again must register the marker under the
    // new id.
    card.SetActive(false);
    card.GetComponent<Card>()->itemId = "boost2";
    card.SetActive(true);
    EXPECT_EQ(&ui.Holder().Get("purchase-boost2"), card.GetComponent<InterfaceMarker>());
}

TEST(InterfaceMarker, RectInViewportUnits) {
    MarkerScene ui;
    // 108x96 canvas units at the centre: a tenth of the width, a twentieth of the height.
    SceneObject& element = ui.Box("element", {0, 0}, {108, 96});
    InterfaceMarker& uiMarker = element.AddComponent<InterfaceMarker>("element");
    SceneObject& rock = ui.GetScene().CreateObject("rock");
    rock.SetPosition({1, 0, 0});
    rock.AddComponent<engine::BoxCollider2D>().size = {2, 2};
    InterfaceMarker& worldMarker = rock.AddComponent<InterfaceMarker>("rock");
    // Has neither a UI rectangle nor a collider to measure, so its rectangle is all zeros.
    SceneObject& bare = ui.GetScene().CreateObject("bare");
    InterfaceMarker& bareMarker = bare.AddComponent<InterfaceMarker>("bare");

    // The rock is centred at (1, 0) with a 2x2 collider, so it spans 0 to 2 across and -1 to 1
    // upwards. These are its lower left and upper right corners.
    const Vec3 low = ui.headless.engine.MainCamera().WorldToViewportPoint({0, -1, 0});
    const Vec3 high = ui.headless.engine.MainCamera().WorldToViewportPoint({2, 1, 0});
    // A UI element's rectangle starts at its lower corner: centred at 0.5, a width of 0.1 starts
    // at 0.45 and a height of 0.05 at 0.475.
    const struct {
        const InterfaceMarker* marker;
        Rect want;
    } cases[] = {
        {&uiMarker, {0.45f, 0.475f, 0.1f, 0.05f}},
        {&worldMarker, {low.x, low.y, high.x - low.x, high.y - low.y}},
        {&bareMarker, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker->Id());
        const Rect got = c.marker->GetRect();
        EXPECT_NEAR(got.x, c.want.x, 1e-5f);
        EXPECT_NEAR(got.y, c.want.y, 1e-5f);
        EXPECT_NEAR(got.width, c.want.width, 1e-5f);
        EXPECT_NEAR(got.height, c.want.height, 1e-5f);
    }
}

}  // namespace
}  // namespace hb
