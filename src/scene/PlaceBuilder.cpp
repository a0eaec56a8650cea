/*
 * Assembles a place as a tree of scene objects and notes the parts the view must drive in a
 * GeneratorView::Parts. Build makes the world object and its hit area, then a board covering the
 * tile, and under the board two alternatives: Placeholder for the empty plot and View for the
 * built one, which again splits into Normal and Upgrade. The helpers create objects and fill the
 * parts as they go, so they all have to run before the parts are moved into the GeneratorView at
 * the end.
 */
#include "scene/PlaceBuilder.h"

#include <string>

#include "effects/CharacterAnimController.h"
#include "effects/PlayWelcome.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scene/GardenLayout.h"
#include "scene/PlaceLooks.h"
#include "views/UiKit.h"
#include "views/elements/CurrencyView.h"
#include "views/elements/InterfaceMarker.h"
#include "views/elements/PeriodicBounce.h"
#include "views/elements/TextLocalization.h"
#include "views/elements/WorldButton.h"
#include "views/scene/GeneratorView.h"
#include "views/scene/UpgradePanel.h"

namespace hb {

using namespace engine;

namespace {

/// Where the parts of a place sit on its tile (tile units from its bottom left).
struct TileLayout {
    // Centre of the building, which the empty plot's border, glow and sign use as well.
    Vec2 building{164, 226};
    Vec2 badge{164, 376};  // the stored hearts, and the income in upgrade mode; its top on the tile's top
    float badgeWidth = 204;
};
constexpr Vec2 kBuildingSize{324, 238};
constexpr float kBadgeHeight = 72;
constexpr Vec2 kBarCentre{164, 82};
constexpr Vec2 kBarSize{260, 30};
constexpr Vec2 kNameCentre{164, 30};
constexpr Vec2 kSignSize{240, 180};
constexpr float kKeeperSize = 140;
constexpr float kChooseSize = 140;

/// The accelerator's tile leaves it the top right.
TileLayout LayoutOf(int index) {
    // The building moves 32 units left and spans x -30 to 294 instead of 2 to 326. The badge,
    // narrower and further left, spans 4 to 172 instead of 62 to 266. The empty plot takes the
    // same layout, so its art does not jump sideways when the place is built.
    return index == GardenLayout::AcceleratorPlace ? TileLayout{{132, 226}, {88, 376}, 168} : TileLayout{};
}

// An empty object stretched over its parent. Children keep the parent's coordinates, so parts can
// be placed in tile units at any depth of groups, and switching the group switches everything in
// it.
SceneObject& MakeGroup(SceneObject& parent, const char* name) {
    SceneObject& group = parent.GetScene().CreateUiObject(name, &parent);
    group.Layout().Stretch();
    return group;
}

// `fontSize` is the upper limit of the fitting and 24 the lower, so pass at least 24.
Text& MakeCentredText(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, float fontSize,
                      unsigned rgba) {
    Text& text = UiKit::MakeText(parent, name, centre, size, fontSize, FontWeight::Bold, rgba);
    text.SetAlignment(TextAlign::Center);
    text.SetVerticalAlignment(VerticalAlign::Middle);
    text.SetOverflow(TextOverflow::Overflow);  // one line, shrunk to fit
    text.SetBestFit(24, fontSize);
    return text;
}

// Runs once for the placeholder and once for the built view, so `nameLabels` ends up with two
// labels, the placeholder's first. Both have to be given the place's name.
void AddNameLabel(SceneObject& parent, unsigned rgba, GeneratorView::Parts& parts) {
    Image& chip = UiKit::MakePanel(parent, "NameChip", kNameCentre, {284, 50}, 0xFBFFF6FF, 25);
    parts.nameLabels.push_back(
        MakeCentredText(chip.Object(), "Name", {142, 25}, {268, 44}, UiKit::kSmallSize, rgba));
}

/// A rounded bar: its track and a fill of `rgba` that grows from the left.
Image& MakeBar(SceneObject& parent, const char* name, unsigned rgba) {
    Image& track = UiKit::MakePanel(parent, name, kBarCentre, kBarSize, UiKit::kCream, kBarSize.y / 2);
    // Leaves 4 units of the track visible on every side: the fill is 252x22 in a track of 260x30.
    const Vec2 inner = kBarSize - Vec2{8, 8};
    Image& fill = UiKit::MakePanel(track.Object(), "Fill", kBarSize * 0.5f, inner, rgba, inner.y / 2);
    VectorShape shape = *fill.Shape();
    // The panel's shape comes with a style of its own; the fill lies inside the track and should
    // cast no shadow on it.
    shape.style.shadowColor = {};
    shape.style.gradient = GradientKind::Linear;
    shape.style.gradientEnd = UiKit::Darker(rgba, 0.12f);
    fill.SetShape(std::move(shape));
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillOrigin(FillOrigin::Left);
    // Callers get the fill and reach the track as its parent, so nothing may be put between the
    // two.
    return fill;
}

/// A pill with a heart and an amount.
Text& MakeAmountBadge(SceneObject& parent, const char* name, const TileLayout& layout, unsigned rgba,
                      Image*& heart) {
    // `heart` is an output: it points at the badge's heart on return. The pill itself is the
    // parent of the returned label, which BuildNormalView relies on.
    const float width = layout.badgeWidth;
    Image& badge =
        UiKit::MakePanel(parent, name, layout.badge, {width, kBadgeHeight}, rgba, kBadgeHeight / 2);
    heart = &UiKit::MakeArt(badge.Object(), "Heart", {38, 37}, {48, 48}, "heart");
    // The text starts at x 68, right of the heart that ends at 62, and stops 8 units before the
    // pill's end. A badge of 204 gives a text 128 wide, from 68 to 196; the accelerator's 168
    // gives 92.
    const float textWidth = width - 76;
    return MakeCentredText(badge.Object(), "Amount", {68 + textWidth / 2, 36}, {textWidth, 60},
                           UiKit::kBodySize + 4, UiKit::kWhite);
}

/// The sign of an empty place: "New place", the heart that pulses and the price.
void BuildSign(SceneObject& placeholder, const TileLayout& layout, GeneratorView::Parts& parts) {
    SceneObject& sign = UiKit::MakeObject(placeholder, "Sign", layout.building + Vec2{0, 10}, kSignSize);
    UiKit::MakeArt(sign, "Board", kSignSize * 0.5f, kSignSize, "sign")
        .Object()
        .SetSorting(SortingLayer::Default, 2);
    Text& label =
        MakeCentredText(sign, "NewPlace", {120, 132}, {196, 44}, UiKit::kSmallSize + 2, UiKit::kInk);
    label.Object().AddComponent<TextLocalization>("NewPlaceAddLbl");
    parts.placeholderHeart = UiKit::MakeArt(sign, "Heart", {56, 82}, {52, 52}, "heart").Object();
    Text& cost = UiKit::MakeText(sign, "Cost", {150, 82}, {112, 56}, UiKit::kBodySize + 4, FontWeight::Bold,
                                 UiKit::kRoseDeep);
    cost.SetVerticalAlignment(VerticalAlign::Middle);
    cost.SetOverflow(TextOverflow::Overflow);
    cost.SetBestFit(24, UiKit::kBodySize + 4);
    // The view sits on the label's own object and writes into that label; the parts keep the view,
    // not the text.
    CurrencyView& costView = cost.Object().AddComponent<CurrencyView>();
    costView.SetText(cost);
    parts.purchaseCost = costView;
}

// Border and glow fill the same rectangle and go into the parts separately, so the view can show
// one or the other. The sorting orders stack them: border and glow at 1, the sign's board at 2,
// the lock at 3.
void BuildPlaceholder(SceneObject& board, const TileLayout& layout, GeneratorView::Parts& parts) {
    SceneObject& placeholder = MakeGroup(board, "Placeholder");
    parts.placeholder = placeholder;
    Image& border = UiKit::MakeArt(placeholder, "Border", layout.building, kBuildingSize, "plot-empty");
    border.Object().SetSorting(SortingLayer::Default, 1);
    // Not affordable: a lock on the sign's corner as well as the plain border.
    Image& lock = UiKit::MakeArt(border.Object(), "Lock", {kBuildingSize.x / 2 + 118, 62}, {54, 54}, "lock");
    lock.Object().SetSorting(SortingLayer::Default, 3);
    parts.border = border.Object();
    Image& light = UiKit::MakeArt(placeholder, "Light", layout.building, kBuildingSize, "plot-glow");
    light.Object().SetSorting(SortingLayer::Default, 1);
    // A place that can be built breathes gently.
    placeholder.GetEngine()
        .Tweens()
        .Scale(light.Object(), {1.03f, 1.03f, 1}, 0.9f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    parts.light = light.Object();
    BuildSign(placeholder, layout, parts);
    AddNameLabel(placeholder, UiKit::kInkSoft, parts);
}

// The keeper is two objects: the outer one holds the position and the components, the skeleton's
// rig inside it carries the art and is what the motions move. The carpet is a sibling, so it stays
// on the ground while the rig moves.
void BuildKeeper(SceneObject& view, const PlaceLook& look, GeneratorView::Parts& parts) {
    // The bottom middle of the keeper's square. A keeper centred at (60, 164) has its feet at (60,
    // 94) and its carpet at (60, 100).
    const Vec2 feet = look.keeperCentre - Vec2{0, kKeeperSize / 2};
    SceneObject& carpet = UiKit::MakeShape(view, "Carpet", feet + Vec2{0, 6}, {100, 26},
                                           VectorShape::Circle(Color::FromRgba(UiKit::kInk).WithAlpha(0.18f)))
                              .Object();
    carpet.SetSorting(SortingLayer::Default, 0);
    parts.carpet = carpet;
    SceneObject& keeper = UiKit::MakeObject(view, "Keeper", look.keeperCentre, {kKeeperSize, kKeeperSize});
    keeper.SetSorting(SortingLayer::Character, 1);
    SkeletonAnimation& skeleton = keeper.AddComponent<SkeletonAnimation>();
    skeleton.moveScale = 28;
    SceneObject& rig = skeleton.Rig();
    // Pivot at the feet, so that scaling or tilting the rig leaves them where they stand.
    rig.Layout().SetPivot({0.5f, 0});
    Image& art = rig.AddComponent<Image>();
    art.SetShape(VectorShape::Svg(look.keeper));
    // Lets taps pass through the keeper to the place's hit area.
    art.SetRaycastTarget(false);
    parts.character = keeper;
    CharacterAnimController& controller = keeper.AddComponent<CharacterAnimController>();
    // The motions have to be on the skeleton before the controller can play them; AddTo runs
    // first, as an argument of this call.
    controller.SetAnimator(skeleton, KeeperMotions::AddTo(skeleton, look.style));
    keeper.AddComponent<PlayWelcome>().SetController(controller);
    parts.characterAnimator = controller;
}

void BuildNormalView(SceneObject& view, const TileLayout& layout, GeneratorView::Parts& parts) {
    SceneObject& normal = MakeGroup(view, "Normal");
    parts.normalView = normal;
    Image* heart = nullptr;
    Text& stored = MakeAmountBadge(normal, "Ready", layout, UiKit::kRose, heart);
    // The label's parent is the whole pill. The pill bounces and serves as the ready indicator,
    // while `collectView` is just the heart in it.
    SceneObject& badge = *stored.Object().Parent();
    badge.AddComponent<PeriodicBounce>();
    parts.readyToCollectIndicator = badge;
    parts.collectView = heart->Object();
    CurrencyView& storedView = stored.Object().AddComponent<CurrencyView>();
    storedView.SetText(stored);
    parts.recievedAmount = storedView;

    Image& fill = MakeBar(normal, "ProgressNormal", UiKit::kLeaf);
    parts.progressBarNormal = fill.Object().Parent();
    parts.fillProgress = fill;
    // Lies exactly over the normal bar, so the two are meant to be shown in turn. The parts get
    // the track of this bar but not its fill; `fillProgress` belongs to the green one.
    Image& fast = MakeBar(normal, "ProgressFast", UiKit::kGold);
    parts.progressBarFast = fast.Object().Parent();
}

// Reuses the badge and bar positions of the normal view, so the two groups must not be visible
// together.
void BuildUpgradeView(SceneObject& view, const Rect& tile, const TileLayout& layout,
                      const std::string& number, GeneratorView::Parts& parts) {
    SceneObject& upgrade = MakeGroup(view, "Upgrade");
    parts.upgradeView = upgrade;
    // Needed for the call alone; the upgrade view does not drive its heart.
    Image* heart = nullptr;
    parts.upgradeProgressLabel = MakeAmountBadge(upgrade, "Income", layout, UiKit::kLeafDeep, heart);
    parts.upgradedProgress = MakeBar(upgrade, "UpgradeProgress", UiKit::kGold);

    // The choose button takes taps as a world object of its own, above the place's.
    SceneObject& choose = view.GetScene().CreateObject("Choose", &upgrade);
    // Hit areas are given in the garden's coordinates, like the tile, so the tile's corner is
    // added to the tile units. With the usual layout the button's square starts at the corner plus
    // (94, 156). The face uses the same centre because its parent is this world object, not the
    // board.
    const Vec2 centre = Vec2{tile.x, tile.y} + layout.building;
    GardenLayout::AddHitArea(
        choose, {centre.x - kChooseSize / 2, centre.y - kChooseSize / 2, kChooseSize, kChooseSize});
    // The number counts from 1: index 0 gives "chooseUpgrade-1".
    choose.AddComponent<InterfaceMarker>("chooseUpgrade-" + number);
    WorldButton& button = choose.AddComponent<WorldButton>();
    Image& face =
        UiKit::MakePanel(choose, "Face", centre, {kChooseSize, kChooseSize}, UiKit::kLeaf, kChooseSize / 2);
    UiKit::MakeArt(face.Object(), "Arrow", {kChooseSize / 2, kChooseSize / 2 + 2}, {72, 72}, "arrow-up");
    button.SetArt(face.Object());
    parts.chooseUpgradeMeButton = button;
}

// Fills the built half of the place. The view's group is made first because the selection frame,
// building, keeper, name and both modes hang under it.
void BuildBuilt(SceneObject& board, const Rect& tile, int index, GeneratorView::Parts& parts) {
    const PlaceLook& look = PlaceLooks::For(index);
    const TileLayout layout = LayoutOf(index);
    SceneObject& view = MakeGroup(board, "View");
    parts.view = view;
    SceneObject& selection = MakeGroup(view, "Selection");
    VectorShape glow =
        VectorShape::RoundedRect(UiKit::kPanelRadius, Color::FromRgba(UiKit::kCream).WithAlpha(0.45f));
    glow.style.outlineColor = Color::FromRgba(UiKit::kGold);
    glow.style.outlineWidth = 8;
    Image& frame = selection.AddComponent<Image>();
    frame.SetShape(std::move(glow));
    frame.SetType(Image::Type::Sliced);
    frame.SetRaycastTarget(false);
    // Behind the building at 0 but in front of the lawn at -10, so the frame shows as a glow
    // around the art.
    selection.SetSorting(SortingLayer::Default, -1);
    selection.SetActive(false);
    parts.selection = selection;
    Image& building = UiKit::MakeArt(view, "Building", layout.building, kBuildingSize, look.building);
    building.Object().SetSorting(SortingLayer::Default, 0);
    parts.building = building.Object();
    BuildKeeper(view, look, parts);
    AddNameLabel(view, UiKit::kInk, parts);
    BuildNormalView(view, layout, parts);
    BuildUpgradeView(view, tile, layout, std::to_string(index + 1), parts);
}

}  // namespace

GeneratorView& PlaceBuilder::Build(GameSceneContext& context, SceneObject& garden, int index,
                                   UpgradePanel& panel) {
    Scene& scene = context.engine.GetScene();
    const std::string number = std::to_string(index + 1);
    const std::string placeId = "place" + number;
    const Rect tile = GardenLayout::Tile(index);
    SceneObject& place = scene.CreateObject(placeId, &garden);
    GardenLayout::AddHitArea(place, tile);
    GeneratorView::Parts parts;
    parts.placeId = placeId;
    parts.marker = place.AddComponent<InterfaceMarker>(GeneratorView::BuildMarkerPrefix + number);
    parts.upgradePanel = panel;
    // The board covers the tile, so its bottom left is the tile's and everything below it is
    // placed in tile units.
    SceneObject& board = UiKit::MakeObject(place, "Board", tile.Center(), {tile.width, tile.height});
    BuildPlaceholder(board, LayoutOf(index), parts);
    BuildBuilt(board, tile, index, parts);
    // Both shown only once the view knows whether the place is built.
    parts.view->SetActive(false);
    parts.placeholder->SetActive(false);
    // The parts are moved from here, so anything added to a place has to be entered in them before
    // this line.
    return place.AddComponent<GeneratorView>(std::move(parts));
}

}  // namespace hb
