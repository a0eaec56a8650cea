/*
 * Plays the first tutorial steps in a full game scene and checks where the overlay's hole, finger
 * and bubble end up. The fixture installs the bindings over the scene, then each test clicks
 * canvas points, runs frames and compares the overlay with the rectangle of the marked element, in
 * canvas units. The build button's handler builds through the logic service and reports to the
 * confirm model, after which the tutorial is expected to point at the place in the world.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/events/BoxCollider2D.h"
#include "engine/ui/RawImage.h"
#include "localization/Localization.h"
#include "platform/LocalizationTables.h"
#include "scene/GameSceneLayers.h"
#include "scene/Initializator.h"
#include "scene/ShippedPlatform.h"
#include "scene/TutorialOverlayBuilder.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "ui/BuildConfirmModel.h"
#include "ui/TutorialModel.h"
#include "views/UiKit.h"
#include "views/elements/InterfaceMarker.h"
#include "views/tutorial/ShadeProbe.h"

namespace hb {
namespace {

using engine::SceneObject;

// Touching edges don't count: with a at x 0, width 10, and b at x 10, the test 10 < 10 fails and
// the result is false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A fresh player's game over the shipped balance and English texts, with the tutorial overlay
// and a small garden whose elements carry the script's markers: the first place's build button,
// the first place itself in the world, and a shop button.
class TutorialOverlayTest : public ::testing::Test {
protected:
    TutorialOverlayTest() {
        Localization::SetTables(
            LocalizationTables::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / "localization", "en"));
        initializator.SetGameInstaller(scene->installer);
        initializator.SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        scene->installer.SetInitializator(initializator);
        // Builds first and reports success second, so the build call has returned before the
        // confirm model is told. The service and the model are looked up on each click, as the
        // bindings are installed only at the end of this constructor.
        build.OnClick().Add([this] {
            ServiceHolder::Logic()->BuildGenerator(PlaceId("place1"), GeneratorId("place1"));
            scene->gui.Get<BuildConfirmModel>()->BuildResult(true);
        });
        build.Object().AddComponent<InterfaceMarker>("buildPlace-1");
        shop.OnClick().Add([this] { ++shopClicks; });
        shop.Object().AddComponent<InterfaceMarker>("openShop");
        // With the collider centred on it, the place spans x -2.3 to 0.3 and y 1.2 to 2.8;
        // PlaceOnCanvas repeats these numbers, so change both together.
        place.SetLocalPosition({-1, 2, 0});
        place.AddComponent<engine::BoxCollider2D>().size = {2.6f, 1.6f};
        place.AddComponent<InterfaceMarker>("collect-1");
        scene->Frame();  // the input module wakes up
        scene->installer.InstallBindings();
    }
    ~TutorialOverlayTest() override {
        // Member destructors run only after this body, so without the reset here the scene would
        // outlive the localization tables cleared below.
        scene.reset();  // the models before the services they hold
        Localization::Reset();
    }

    SceneObject& Child(const char* name) const { return *overlay.Object().FindChild(name); }
    Vec2 Tip() const {
        const Vec3 at = Child("Pointer").Position();
        return {at.x, at.y};
    }
    float ShadeAt(Vec2 canvasPoint) const {
        return testing::ShadeAlphaAt(*Child("Shade").GetComponent<engine::RawImage>(),
                                     scene->headless.engine.Textures(), canvasPoint);
    }
    Rect Hole() const { return Child("Shade").GetComponent<ShadeCarve>()->HoleOnCanvas(); }
    Rect Bubble() const { return Child("Bubble").Layout().CanvasRect(); }
    const std::string& Message() const {
        return Child("Bubble").FindChild("Message")->GetComponent<engine::Text>()->GetText();
    }
    Rect PlaceOnCanvas() const {
        // Converts two opposite corners, half of 2.6 by 1.6 away from the centre; the width and
        // height come out positive only if canvas axes run the same way as world axes.
        const engine::SpaceConverter spaces = scene->headless.engine.Spaces();
        const Vec2 a = spaces.WorldToCanvas({-1 - 1.3f, 2 - 0.8f});
        const Vec2 b = spaces.WorldToCanvas({-1 + 1.3f, 2 + 0.8f});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    /// The overlay shows `marked` as it should: the hole and the finger on it, the bubble beside.
    void ExpectPointsAt(Rect marked, Vec2 pointerDelta) {
        const Vec2 centre = marked.Center();
        EXPECT_NEAR(Hole().Center().x, centre.x, 0.5);
        EXPECT_NEAR(Hole().Center().y, centre.y, 0.5);
        EXPECT_GT(Hole().width, marked.width);
        EXPECT_GT(Hole().height, marked.height);
        // Samples the centre and two opposite corners, so a hole that is shifted or too small
        // shows up as shade on one of them.
        for (const Vec2 at :
             {centre, Vec2{marked.x, marked.y}, Vec2{marked.x + marked.width, marked.y + marked.height}}) {
            EXPECT_LT(ShadeAt(at), 0.05f) << "the element shows through";
        }
        EXPECT_EQ(ShadeAt({marked.x - marked.width, centre.y}), 1) << "the rest is shaded";
        EXPECT_NEAR(Tip().x, centre.x + pointerDelta.x, 0.5);
        EXPECT_NEAR(Tip().y, centre.y + pointerDelta.y, 0.5);
        EXPECT_TRUE(Child("Pointer").ActiveInHierarchy());
        EXPECT_TRUE(Child("Bubble").ActiveInHierarchy());
        EXPECT_FALSE(Overlap(Bubble(), marked)) << "the bubble never covers it";
    }

    // Members are built top down: the references below all come out of the scene, so it has to
    // stay above them, and the services stay above the scene to outlive it.
    testing::ShippedPlatform services;
    StillGameClock gameClock;
    std::unique_ptr<testing::GameSceneLayers> scene = std::make_unique<testing::GameSceneLayers>();
    Initializator& initializator = scene->game.AddComponent<Initializator>();
    TutorialScreen& overlay = TutorialOverlayBuilder::Build(scene->context);
    engine::Button& build = UiKit::MakeButton(scene->screens, "Build", {300, 560}, {360, 200}, UiKit::kLeaf);
    engine::Button& shop = UiKit::MakeButton(scene->screens, "Shop", {860, 160}, {240, 140}, UiKit::kTeal);
    SceneObject& place = scene->GetScene().CreateObject("Place1", &scene->world);
    int shopClicks = 0;
};

TEST_F(TutorialOverlayTest, AFreshPlayerIsWalkedToBuildTheFirstPlaceThenToCollectFromIt) {
    ASSERT_TRUE(scene->gui.IsShown<TutorialModel>());
    scene->Run(1.5);  // the finger waits a moment, then flies
    EXPECT_EQ(overlay.Marker(), build.Object().GetComponent<InterfaceMarker>());
    ExpectPointsAt(build.Object().Layout().CanvasRect(), {0, 60});
    EXPECT_EQ(Message(), "Tap the place to build it.");
    EXPECT_TRUE(scene->headless.renderer.ShowsText("Tap the place to build it."));

    // The same point is clicked again in the collect step, where it must get through.
    scene->ClickAt({860, 160});
    EXPECT_EQ(shopClicks, 0) << "the step lets only its element through";

    scene->ClickAt({300, 560});
    EXPECT_TRUE(ServiceHolder::Logic()->Generators().GetGenerator(PlaceId("place1")).IsActive().Value());
    ASSERT_TRUE(scene->gui.IsShown<TutorialModel>());
    // The finger waits again after the step change, so the full 1.5 seconds are needed here too.
    scene->Run(1.5);
    EXPECT_EQ(overlay.Marker(), place.GetComponent<InterfaceMarker>());
    ExpectPointsAt(PlaceOnCanvas(), {0, 60});
    EXPECT_EQ(Message(), "Tap the place to collect hearts.");
    EXPECT_FALSE(scene->headless.renderer.ShowsText("Tap the place to build it."));

    scene->ClickAt({860, 160});
    EXPECT_EQ(shopClicks, 1) << "collecting blocks nothing";
}

TEST_F(TutorialOverlayTest, TheFingerWaitsForItsElementAndFollowsItWhenItMoves) {
    scene->Run(0.1);
    EXPECT_EQ(Tip(), TutorialOverlayBuilder::kPointerStart) << "it stays a moment after the step change";
    scene->Run(1.4);
    build.Object().Layout().SetAnchoredPosition({700, 900});
    // A tenth of a second is enough now: the finger has already arrived and the wait isn't
    // repeated when the element moves.
    scene->Run(0.1);
    ExpectPointsAt(build.Object().Layout().CanvasRect(), {0, 60});

    build.Object().SetActive(false);
    scene->Frame();
    EXPECT_FALSE(Child("Pointer").ActiveSelf()) << "no finger on a hidden element";
    EXPECT_TRUE(Child("Shade").ActiveSelf());
}

}  // namespace
}  // namespace hb
