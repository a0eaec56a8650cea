/*
 * Creates the garden root with its ticker, lawn, places and accelerator. The upgrade panel is made
 * before the loop because every place takes a reference to the same one, and the accelerator is
 * added to the garden after its place. The views that PlaceBuilder returns are not kept here.
 */
#include "scene/PlacesBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scene/GardenLayout.h"
#include "scene/PlaceBuilder.h"
#include "scene/PlaceLooks.h"
#include "scene/SpeedupForClickBuilder.h"
#include "scene/TempSpeedupTicker.h"
#include "scene/UpgradePanelBuilder.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

/// The lawn the places stand on, behind everything else.
void BuildLawn(SceneObject& garden) {
    const Rect area = GardenLayout::Garden();
    SceneObject& lawn = garden.GetScene().CreateUiObject("Lawn", &garden);
    // Leaves 8 units free at the left and the right of the garden's area.
    UiKit::Place(lawn, area.Center(), {area.width - 16, area.height});
    VectorShape shape = VectorShape::RoundedRect(48, Color::FromRgba(0xCDEBB5FF));
    shape.style.gradient = GradientKind::Linear;
    shape.style.gradientEnd = Color::FromRgba(0xAEDB94FF);
    shape.style.outlineColor = Color::FromRgba(0x9CCF82FF);
    shape.style.outlineWidth = 6;
    Image& image = lawn.AddComponent<Image>();
    image.SetShape(std::move(shape));
    image.SetType(Image::Type::Sliced);
    image.SetRaycastTarget(false);
    // Far below the orders the places use in this layer, the lowest of which is -1 for the
    // selection frame.
    lawn.SetSorting(SortingLayer::Default, -10);
}

}  // namespace

SceneObject& PlacesBuilder::Build(GameSceneContext& context) {
    SceneObject& garden = context.engine.GetScene().CreateObject("Garden", &context.world);
    garden.AddComponent<TempSpeedupTicker>();  // also while the accelerator is hidden
    BuildLawn(garden);
    UpgradePanel& panel = UpgradePanelBuilder::Build(context);
    // Indexes 0 to 8 become "place1" to "place9", so Count also decides how many places exist.
    for (int index = 0; index < PlaceLooks::Count; ++index) {
        PlaceBuilder::Build(context, garden, index, panel);
    }
    SpeedupForClickBuilder::Build(context, garden, GardenLayout::AcceleratorPlace);
    return garden;
}

}  // namespace hb
