/*
 * Checks which objects a pointer ray reports and in what order. The tests build a small UiScene,
 * run one frame, then compare the names from HitNames with the expected list, front to back. Later
 * changes to the same scene are queried without another frame, so the raycast must see switched
 * groups, raycasters and objects at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/BoxCollider2D.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/UiScene.h"
#include "engine/ui/CanvasGroup.h"

namespace hb::engine {
namespace {

using uitest::UiScene;

// Keeps the order of RaycastAll, so the topmost object comes first and a miss gives an empty list.
// The position is in window pixels, hence the UiScene::Px conversion in the callers.
std::vector<std::string> HitNames(UiScene& ui, Vec2 windowPx) {
    PointerEventData pointer(ui.events);
    pointer.position = windowPx;
    std::vector<RaycastResult> hits;
    ui.events.RaycastAll(pointer, hits);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) {
        names.push_back(hit.object->Name());
    }
    return names;
}

TEST(Raycast, TopMostFirstByLayerOrderThenHierarchy) {
    UiScene ui;
    ui.Box("first", {0, 0});
    SceneObject& second = ui.Box("second", {0, 0});
    ui.Box("child", {0, 0}, {100, 100}, &second);
    ui.Box("ordered", {0, 0}).SetSorting(SortingLayer::UI, 5);
    ui.Box("aside", {300, 0});
    ui.Frame();

    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})),
              (std::vector<std::string>{"ordered", "child", "second", "first"}));
    // 300 canvas units are 150 px, so this asks at window x 420. Only "aside" reaches there,
    // spanning 200 to 400 units.
    EXPECT_EQ(HitNames(ui, UiScene::Px({300, 0})), (std::vector<std::string>{"aside"}));
}

TEST(Raycast, HonoursRaycastTargetAndGroupsThatDoNotBlock) {
    UiScene ui;
    ui.Box("passThrough", {0, 0}).GetComponent<Image>()->SetRaycastTarget(false);
    SceneObject& glass = ui.Box("glass", {0, 0});
    glass.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    ui.Box("underGlass", {0, 0}, {100, 100}, &glass);
    SceneObject& island = ui.Box("island", {0, 0}, {100, 100}, &glass);
    CanvasGroup& own = island.AddComponent<CanvasGroup>();
    // Cuts the island loose from the glass group above it, so only its own group counts, and that
    // one still blocks rays.
    own.SetIgnoreParentGroups(true);
    SceneObject& hidden = ui.Box("hidden", {0, 0});
    hidden.SetActive(false);
    ui.Frame();

    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{"island"}));
    own.SetEnabled(false);  // a disabled group counts for nothing: the glass rules again
    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{}));
}

TEST(Raycast, NestedRaycasterSwitchesItsSubtreeOffWhileItStaysActive) {
    UiScene ui;
    ui.Box("below", {0, 0});
    SceneObject& panel = ui.Box("panel", {0, 0});
    ui.Box("field", {0, 0}, {100, 100}, &panel);
    GraphicRaycaster& receiver = panel.AddComponent<GraphicRaycaster>();
    ui.events.AddRaycaster(receiver);  // adds nothing twice: the canvas's walk covers it
    ui.Frame();
    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{"field", "panel", "below"}));

    receiver.SetEnabled(false);
    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{"below"}));
    EXPECT_TRUE(panel.ActiveInHierarchy());
}

TEST(Raycast, RotatedRectangleAndWorldColliders) {
    UiScene ui;
    SceneObject& diamond = ui.Box("diamond", {0, 0}, {200, 200});
    diamond.SetLocalRotation(45);

    SceneObject& world = ui.GetScene().CreateObject("World");
    ui.events.AddRaycaster(world.AddComponent<Physics2DRaycaster>());
    SceneObject& rock = ui.GetScene().CreateObject("rock", &world);
    rock.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};  // 48 px wide
    ui.Frame();

    // The diamond's corner region (inside its bounds, outside the turned square) misses it.
    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{"diamond", "rock"}));
    // The turned square reaches about 141 units along each axis and holds points where |x| + |y|
    // stays below that. Here the sum is 180, so it misses, although the unturned square would be
    // hit. The rock's half width of 24 px falls short of the 45 px offset too.
    EXPECT_EQ(HitNames(ui, UiScene::Px({90, 90})), (std::vector<std::string>{}));
    diamond.SetActive(false);
    rock.SetSorting(SortingLayer::Character);
    EXPECT_EQ(HitNames(ui, UiScene::Px({0, 0})), (std::vector<std::string>{"rock"}));
}

}  // namespace
}  // namespace hb::engine
