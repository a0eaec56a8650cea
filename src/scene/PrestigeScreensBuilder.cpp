/*
 * Builds two dialog cards and one full screen for the reborn flow and registers them with the
 * screen manager. Each builder works in the same order: make the objects, add the screen
 * component, hand it the buttons and labels it drives, and call AddScreen last, when the screen is
 * complete. The helpers place parts in card units from the bottom left of a card 920 wide. Build
 * returns the results screen; the two dialogs go to the manager alone.
 */
#include "scene/PrestigeScreensBuilder.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/layout/SizeHint.h"
#include "engine/layout/StackLayout.h"
#include "localization/LocalizationKeys.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"
#include "views/elements/Celebration.h"
#include "views/screens/PrestigeInfoScreen.h"
#include "views/screens/RebornScreen.h"

namespace hb {

using namespace engine;

namespace {

constexpr float PanelWidth = 920;
constexpr float CentreX = PanelWidth / 2;
constexpr Vec2 MainButtonSize{640, 150};
constexpr Vec2 SecondButtonSize{480, 120};
constexpr Vec2 StatSize{380, 200};
constexpr float StatGap = 24;

// The main action and the "later" one at the bottom of a dialog card.
Button& MakeActions(SceneObject& panel, SceneObject& mainParent, const char* mainKey, Button*& later) {
    // `mainParent` may be a group stretched over the panel, so that the main button can be hidden
    // while "later" stays. The coordinates are the same either way: the main button spans y 215 to
    // 365 and the other one 50 to 170.
    Button& main = UiKit::MakeButton(mainParent, mainKey, {CentreX, 290}, MainButtonSize, UiKit::kVioletDeep);
    UiKit::Localize(UiKit::LabelOf(main), mainKey);
    later = &UiKit::MakeSecondaryButton(panel, LocalizationKeys::Later, {CentreX, 110}, SecondButtonSize);
    UiKit::Localize(UiKit::LabelOf(*later), LocalizationKeys::Later);
    return main;
}

// A paragraph across the card with 70 units free at each side, its text taken from `key`.
Text& MakeBody(SceneObject& panel, const char* name, float y, const char* key) {
    Text& text = UiKit::MakeText(panel, name, {CentreX, y}, {PanelWidth - 140, 130}, UiKit::kBodySize);
    return UiKit::Localize(text, key);
}

// Two stat cards side by side; the returned labels show their values.
std::pair<Text*, Text*> MakeStats(SceneObject& panel, float y, const char* leftKey, const char* rightKey) {
    // Half a card plus half the gap, 202, so the pair is centred: the left card spans x 68 to 448,
    // the right one 472 to 852.
    const float offset = (StatSize.x + StatGap) / 2;
    Text& left = UiKit::MakeStat(panel, "Left", {CentreX - offset, y}, StatSize, leftKey, UiKit::kVioletDeep);
    Text& right =
        UiKit::MakeStat(panel, "Right", {CentreX + offset, y}, StatSize, rightKey, UiKit::kRoseDeep);
    return {&left, &right};
}

// A padlock in ink at half strength.
void MakeLock(SceneObject& parent, Vec2 centre) {
    // The body's top edge is at the centre plus 13 and the shackle's box has its middle at plus
    // 14, so the half ring stands on the body with hardly any overlap, which would show darker in
    // translucent ink.
    const Color ink = Color::FromRgba(UiKit::kInk).WithAlpha(0.5f);
    SceneObject& shackle = parent.GetScene().CreateUiObject("Shackle", &parent);
    UiKit::Place(shackle, {centre.x, centre.y + 14}, {44, 56});
    shackle.AddComponent<Image>().SetShape(VectorShape::Arc(9, 0, 180, ink));
    SceneObject& body = parent.GetScene().CreateUiObject("Lock", &parent);
    UiKit::Place(body, {centre.x, centre.y - 10}, {60, 46});
    body.AddComponent<Image>().SetShape(VectorShape::RoundedRect(10, ink));
}

}  // namespace

RebornResultsScreen& PrestigeScreensBuilder::Build(GameSceneContext& context) {
    BuildPrestigeInfo(context);
    BuildReborn(context);
    return BuildResults(context);
}

// The card that explains the flower bonus: what one flower gives, what all of them give together,
// and a button towards getting more.
void PrestigeScreensBuilder::BuildPrestigeInfo(GameSceneContext& context) {
    const UiKit::Dialog dialog = UiKit::MakeDialog(context.dialogs, "PrestigeInfoDialog", {PanelWidth, 1040});
    SceneObject& panel = dialog.panel;
    UiKit::Localize(dialog.title, LocalizationKeys::PrestieInfoHeader);
    UiKit::MakeArt(dialog.badge, "FlowerArt", {124, 124}, {196, 196}, "flower");
    const auto [oneMul, totalMul] =
        MakeStats(panel, 640, LocalizationKeys::PrestigeInfoPerFlower, LocalizationKeys::PrestigeInfoTotal);
    MakeBody(panel, "More", 450, LocalizationKeys::PrestigeInfoMore);
    Button* later = nullptr;
    // The panel is passed as both parents because the main button here has no locked state to swap
    // with.
    Button& getMore = MakeActions(panel, panel, LocalizationKeys::ResetHeader, later);

    PrestigeInfoScreen& screen = dialog.root.AddComponent<PrestigeInfoScreen>();
    UiKit::Connect(screen, dialog);
    screen.SetAccept(&getMore);
    screen.SetCancel(later);
    screen.SetLabels(*oneMul, *totalMul);
    context.gui.AddScreen(screen);
}

// The card that offers the reborn. Its lower part exists twice, once with the button and once with
// the requirement, and the screen receives both groups to switch between them.
void PrestigeScreensBuilder::BuildReborn(GameSceneContext& context) {
    const UiKit::Dialog dialog = UiKit::MakeDialog(context.dialogs, "RebornDialog", {PanelWidth, 1100});
    SceneObject& panel = dialog.panel;
    Scene& scene = panel.GetScene();
    UiKit::Localize(dialog.title, LocalizationKeys::ResetHeader);
    // Made before the bouquet so that it lies behind it.
    SceneObject& shine =
        UiKit::MakeArt(dialog.badge, "Shine", {124, 124}, {340, 340}, "genie-shine").Object();
    // A whole turn ends at the angle it began with, and the linear ease keeps the speed even, so
    // the endless loop shows no seam.
    context.engine.Tweens().Rotate(shine, 360, 16).SetLoops(-1).SetEase(Ease::Linear);
    Celebration& bloom = dialog.badge.AddComponent<Celebration>();
    bloom.SetHero(UiKit::MakeArt(dialog.badge, "BouquetArt", {124, 132}, {220, 220}, "bouquet").Object());

    MakeBody(panel, "Info", 760, LocalizationKeys::ResetLabelInfo);
    const auto [earnValue, earnPercents] =
        MakeStats(panel, 550, LocalizationKeys::ResetEarnLabel, LocalizationKeys::ResetBonusLabel);

    // Stretched, so its button keeps the panel's coordinates. "Later" is made on the panel itself
    // and remains whichever group is shown.
    SceneObject& avaliable = scene.CreateUiObject("Avaliable", &panel);
    avaliable.Layout().Stretch();
    Button* later = nullptr;
    Button& reborn = MakeActions(panel, avaliable, LocalizationKeys::ResetLabelGetNow, later);

    SceneObject& unavaliable = scene.CreateUiObject("Unavaliable", &panel);
    unavaliable.Layout().Stretch();
    constexpr Vec2 LockedSize{800, 150};
    // Takes the main button's place: it spans y 225 to 375 where the button has 215 to 365. The
    // two groups must therefore not be active together.
    SceneObject& locked = UiKit::MakePanel(unavaliable, "Requirement", {CentreX, 300}, LockedSize,
                                           UiKit::kDisabled, UiKit::kButtonRadius)
                              .Object();
    MakeLock(locked, {76, LockedSize.y / 2});
    // Runs from x 135 to 765, right of the padlock, whose body ends at 106.
    Text& requirement =
        UiKit::MakeText(locked, "Label", {LockedSize.x / 2 + 50, LockedSize.y / 2},
                        {LockedSize.x - 170, LockedSize.y - 30}, UiKit::kSmallSize, FontWeight::Bold);
    UiKit::Localize(requirement, LocalizationKeys::ResetRequireLabel);
    // The card starts in its available state, with one of the two groups hidden.
    unavaliable.SetActive(false);

    RebornScreen& screen = dialog.root.AddComponent<RebornScreen>();
    UiKit::Connect(screen, dialog);
    screen.SetAccept(&reborn);
    screen.SetCancel(later);
    screen.SetLabels(*earnValue, *earnPercents, avaliable, unavaliable);
    context.gui.AddScreen(screen);
}

// A full screen on the screens layer rather than a card, so it brings its own background, title
// and button and is placed in canvas units.
RebornResultsScreen& PrestigeScreensBuilder::BuildResults(GameSceneContext& context) {
    Scene& scene = context.engine.GetScene();
    SceneObject& root = scene.CreateUiObject("RebornResults", &context.screens);
    root.Layout().Stretch();
    VectorShape sky = VectorShape::RoundedRect(0, Color::FromRgba(UiKit::kViolet));
    sky.style.gradient = GradientKind::Linear;
    sky.style.gradientEnd = Color::FromRgba(UiKit::kBlush);
    Image& background = root.AddComponent<Image>();
    background.SetShape(std::move(sky));  // also keeps taps from the screens below

    // Shared by the rays, the bursts and the flower, which have to stay concentric.
    constexpr Vec2 HeroCentre{540, 1170};
    Image& rays = UiKit::MakeArt(root, "Rays", HeroCentre, {1400, 1400}, "genie-shine");
    rays.SetAlpha(0.8f);  // a glow, not a wall of gold
    context.engine.Tweens().Rotate(rays.Object(), 360, 24).SetLoops(-1).SetEase(Ease::Linear);
    Celebration& celebration = root.AddComponent<Celebration>();
    const unsigned colours[] = {UiKit::kGold, UiKit::kRose, UiKit::kTeal, UiKit::kWhite, UiKit::kLeaf};
    // The count has to match the number of colours: each gives one confetti source and one burst.
    for (int i = 0; i < 5; ++i) {
        // The sources sit in the middle of five strips 216 wide, at x 108, 324, 540, 756 and 972,
        // which covers the canvas of 1080. At y 2000 they are above its top edge of 1920, so the
        // confetti enters from outside.
        celebration.AddConfetti({108 + 216 * static_cast<float>(i), 2000}, 200, 22, 160, colours[i]);
        celebration.AddBurst(HeroCentre, 14, 24, colours[i]);
    }
    // Made after the rays to lie over them. It spans y 910 to 1430, between the card's top at 890
    // and the title's bottom at 1570.
    celebration.SetHero(UiKit::MakeArt(root, "FlowerArt", HeroCentre, {520, 520}, "flower").Object());

    Text& title = UiKit::MakeText(root, "Title", {540, 1640}, {960, 140}, UiKit::kTitleSize + 16,
                                  FontWeight::Bold, UiKit::kWhite);
    title.SetBestFit(UiKit::kBodySize, UiKit::kTitleSize + 16);
    // Edits a copy of the whole style, so the size, weight and colour set above are kept.
    TextStyle titleStyle = title.Style();
    titleStyle.shadowColor = UiKit::Darker(UiKit::kVioletDeep, 0.3f);
    titleStyle.shadowOffset = {0, -6};
    title.SetStyle(titleStyle);
    UiKit::Localize(title, LocalizationKeys::RebornResultsHeader);

    constexpr Vec2 CardSize{860, 460};
    SceneObject& card = UiKit::MakePanel(root, "Card", {540, 660}, CardSize, UiKit::kWhite).Object();
    Text& caption = UiKit::MakeText(card, "Caption", {CardSize.x / 2, 390}, {CardSize.x - 80, 70},
                                    UiKit::kBodySize, FontWeight::Regular, UiKit::kInkSoft);
    UiKit::Localize(caption, LocalizationKeys::RebornResultsCollected);
    // The flower and the amount side by side, centred together whatever the amount's width.
    SceneObject& amount = scene.CreateUiObject("Amount", &card);
    UiKit::Place(amount, {CardSize.x / 2, 250}, {CardSize.x - 80, 150});
    StackLayout& row = amount.AddComponent<StackLayout>(StackLayout::Direction::Row);
    row.SetSpacing(24);
    row.SetChildAlignment(BoxAlignment::Center);
    // The row sets the widths of its children and leaves their heights alone. A value 200 wide
    // makes 130 + 24 + 200 = 354 in a row of 780, so the flower starts at x 213.
    row.SetControlChildSize(true, false);
    // The hint gives the row a width for the art; the -1 leaves the height without a hint.
    UiKit::MakeArt(amount, "FlowerIcon", {0, 75}, {130, 130}, "flower")
        .Object()
        .AddComponent<SizeHint>(130, -1);
    // The width of 0 is a start value, as the row sets it from the text.
    Text& value =
        UiKit::MakeText(amount, "Value", {0, 75}, {0, 150}, 112, FontWeight::Bold, UiKit::kVioletDeep);
    value.SetOverflow(TextOverflow::Overflow);
    Text& info =
        UiKit::MakeText(card, "Info", {CardSize.x / 2, 92}, {CardSize.x - 80, 110}, UiKit::kBodySize);
    UiKit::Localize(info, LocalizationKeys::RebornResultsInfo);

    // On the root, not in the card: it spans y 205 to 355, below the card's bottom at 430.
    Button& gotIt = UiKit::MakeButton(root, LocalizationKeys::RebornResultsButton, {540, 280}, MainButtonSize,
                                      UiKit::kVioletDeep);
    UiKit::Localize(UiKit::LabelOf(gotIt), LocalizationKeys::RebornResultsButton);

    RebornResultsScreen& screen = root.AddComponent<RebornResultsScreen>();
    screen.SetParts(value, gotIt);
    // Hidden until it is shown through the manager, so the celebration does not cover the game at
    // the start.
    root.SetActive(false);
    context.gui.AddScreen(screen);
    return screen;
}

}  // namespace hb
