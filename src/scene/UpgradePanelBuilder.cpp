/*
 * Assembles the upgrade card from the outside in: Build makes the root, the card, its title and
 * the close cross, then one column per skill. The helpers fill Parts structs, which are moved into
 * components added last, so UpgradeCircle and UpgradePanel start with their references already
 * set. One skill index picks a column's position, icon, marker name and slot in the circles.
 */
#include "scene/UpgradePanelBuilder.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scene/GardenLayout.h"
#include "views/UiKit.h"
#include "views/elements/AnimatedRepeatButton.h"
#include "views/elements/CurrencyButton.h"
#include "views/elements/CurrencyView.h"
#include "views/elements/InterfaceMarker.h"
#include "views/elements/RepeatButton.h"
#include "views/scene/UpgradeCircle.h"
#include "views/scene/UpgradePanel.h"

namespace hb {

using namespace engine;

namespace {

constexpr Vec2 kPanelSize{1032, 476};
constexpr float kScreenMargin = 12;
// With the four skills that have icons below, a column is 1032 / 4 = 258 wide, and its circle is
// centred at x = 129.
constexpr float kColumnWidth = kPanelSize.x / UpgradePanel::SkillCount;
constexpr Vec2 kCircleCentre{kColumnWidth / 2, 268};
constexpr float kCircleSize = 168;
constexpr float kHoldDelaySec = 0.35f;
// Indexed by skill, so the order here must match the order of the skills in the panel.
constexpr std::array<const char*, UpgradePanel::SkillCount> kSkillIcons = {"skill-water", "skill-sun",
                                                                           "skill-soil", "skill-magic"};

/// The price button's motions: its heart pops on a press and beats while the button repeats.
Animator& AddPriceAnimation(SceneObject& button, SceneObject& heart) {
    Animator& animator = button.AddComponent<Animator>();
    animator.AddParameter(AnimatedRepeatButton::ClickedTrigger, Animator::ParameterType::Trigger);
    animator.AddParameter(AnimatedRepeatButton::HoldBool, Animator::ParameterType::Bool);
    // The motions outlive this function, so they hold a reference that is looked up on each call;
    // once the heart is gone they do nothing.
    const ObjectRef icon(heart);
    const auto scaleIcon = [icon](float scale) {
        if (SceneObject* found = icon.Get()) {
            found->SetLocalScale({scale, scale, 1});
        }
    };
    // Idle writes the plain scale, so a pop or beat that was cut short doesn't leave the heart
    // enlarged.
    animator.AddState("Idle").motion = [scaleIcon](float) { scaleIcon(1); };
    // Half a sine wave: the scale is 1 at t = 0, 1.35 at t = 0.5 and 1 again at t = 1, so the pop
    // ends at Idle's size.
    animator.AddState("Clicked", 0.25f).motion = [scaleIcon](float t) {
        scaleIcon(1 + 0.35f * std::sin(std::numbers::pi_v<float> * t));
    };
    // A full sine wave around 1.15: the scale reaches 1.3 at t = 0.25 and 1 at t = 0.75. It ends
    // where it began, so repeated beats join without a jump.
    animator.AddState("Hold", 0.3f, true).motion = [scaleIcon](float t) {
        scaleIcon(1.15f + 0.15f * std::sin(2 * std::numbers::pi_v<float> * t));
    };
    using Mode = Animator::Condition::Mode;
    animator.AddTransition("", "Clicked", {{AnimatedRepeatButton::ClickedTrigger, Mode::If}});
    // Clicked has two ways out: into the beat when the hold flag is on, or back to Idle, which
    // asks for no condition.
    animator.AddTransition("Clicked", "Hold", {{AnimatedRepeatButton::HoldBool, Mode::If}});
    animator.AddTransition("Clicked", "Idle", {}, true);
    // Needed beside the way from Clicked: a hold flag that comes on after the pop has returned to
    // Idle starts the beat from here.
    animator.AddTransition("Idle", "Hold", {{AnimatedRepeatButton::HoldBool, Mode::If}});
    animator.AddTransition("Hold", "Idle", {{AnimatedRepeatButton::HoldBool, Mode::IfNot}});
    return animator;
}

/// The button that buys the next level: leaf while it can be paid, greyed while not.
void BuildPriceButton(SceneObject& column, int skill, UpgradeCircle::Parts& parts) {
    const Vec2 size{220, 88};
    Image& face = UiKit::MakePanel(column, "Price", {kColumnWidth / 2, 62}, size, UiKit::kLeaf, 44);
    face.SetRaycastTarget(true);
    SceneObject& button = face.Object();
    parts.price = button;
    button.AddComponent<Button>();
    // Marker names count from 1 while skills count from 0: skill 0 gets "upgrade-1", though its
    // column is named "Skill0".
    button.AddComponent<InterfaceMarker>("upgrade-" + std::to_string(skill + 1), MarkerType::Click);
    SceneObject& content = UiKit::MakeObject(button, "Content", size * 0.5f, size);
    // The group covers the heart and the cost but not the face, so the price can be faded apart
    // from the face, whose two colours are set below.
    CanvasGroup& group = content.AddComponent<CanvasGroup>();
    Image& heart = UiKit::MakeArt(content, "Heart", {42, 44}, {50, 50}, "heart");
    Text& cost = UiKit::MakeText(content, "Cost", {140, 44}, {124, 64}, UiKit::kBodySize, FontWeight::Bold,
                                 UiKit::kWhite);
    cost.SetAlignment(TextAlign::Center);
    cost.SetOverflow(TextOverflow::Overflow);
    cost.SetBestFit(24, UiKit::kBodySize);
    CurrencyView& costView = content.AddComponent<CurrencyView>();
    costView.SetText(cost);
    CurrencyButton& currency = button.AddComponent<CurrencyButton>();
    currency.SetCurrencyView(costView);
    currency.SetPriceGroup(group);
    currency.SetFace(face, UiKit::kLeaf, UiKit::kDisabled);
    // Must exist before AnimatedRepeatButton, which takes it together with the animator.
    RepeatButton& repeat = button.AddComponent<RepeatButton>();
    repeat.SetDelay(kHoldDelaySec);
    button.AddComponent<AnimatedRepeatButton>(repeat, AddPriceAnimation(button, heart.Object()));
    parts.currencyButton = currency;
    parts.repeatButton = repeat;

    // Shares the price button's centre, {129, 62}, so the two overlap when both are shown.
    Image& locked =
        UiKit::MakePanel(column, "Locked", {kColumnWidth / 2, 62}, {120, 88}, UiKit::kDisabled, 44);
    UiKit::MakeArt(locked.Object(), "Lock", {60, 44}, {52, 52}, "lock");
    parts.locked = locked.Object();
}

/// The circle: shine and crown of a full skill, the fill ring, the icon and the level badge.
void BuildCircle(SceneObject& column, int skill, UpgradeCircle::Parts& parts) {
    // Shine and crown are children of the column, not of the content, so scaling the content
    // leaves them alone. At 250 against 168 units, the shine reaches 41 beyond the ring on each
    // side.
    Image& shine = UiKit::MakeArt(column, "Shine", kCircleCentre, {250, 250}, "genie-shine");
    shine.SetColor(Color::FromRgba(UiKit::kWhite).WithAlpha(0.7f));
    parts.fullUpgradedShine = shine.Object();
    SceneObject& content = UiKit::MakeObject(column, "Content", kCircleCentre, {kCircleSize, kCircleSize});
    parts.circleContent = content;
    const Vec2 middle{kCircleSize / 2, kCircleSize / 2};
    // A grey ring of the same size as the fill above it, seen wherever the fill has not reached.
    UiKit::MakeShape(content, "Track", middle, {kCircleSize, kCircleSize},
                     VectorShape::Ring(18, Color::FromRgba(UiKit::kDisabled)));
    Image& filled = UiKit::MakeShape(content, "Filled", middle, {kCircleSize, kCircleSize},
                                     VectorShape::Ring(18, Color::FromRgba(UiKit::kLeaf)));
    // The fill runs around the ring from the top; its amount is not set here, the image is handed
    // over in the parts.
    filled.SetType(Image::Type::Filled);
    filled.SetFillMethod(FillMethod::Radial360);
    filled.SetFillOrigin(FillOrigin::Top);
    parts.filled = filled;
    VectorShape disc = VectorShape::Circle(Color::FromRgba(UiKit::kWhite));
    disc.style.outlineColor = Color::FromRgba(UiKit::kDisabled);
    disc.style.outlineWidth = 4;
    UiKit::MakeShape(content, "Disc", middle, {kCircleSize - 40, kCircleSize - 40}, disc);
    UiKit::MakeArt(content, "Icon", middle, {84, 84}, kSkillIcons[skill]);
    // Centred at {144, 26} in the 168 wide content, which puts the badge at the circle's lower
    // right.
    Image& badge = UiKit::MakePanel(content, "Level", {kCircleSize - 24, 26}, {68, 56}, UiKit::kViolet, 28);
    Text& level = UiKit::MakeText(badge.Object(), "Value", {34, 28}, {60, 48}, UiKit::kSmallSize,
                                  FontWeight::Bold, UiKit::kWhite);
    level.SetAlignment(TextAlign::Center);
    level.SetOverflow(TextOverflow::Overflow);
    level.SetBestFit(22, UiKit::kSmallSize);
    parts.levelLabel = level;
    parts.fullUpgradedCrown =
        UiKit::MakeArt(column, "Crown", kCircleCentre + Vec2{0, kCircleSize / 2 + 10}, {84, 67}, "crown")
            .Object();
}

// Column centres lie at 258 * (skill + 0.5): 129, 387, 645 and 903 for skills 0 to 3. A column
// covers heights 0 to 400 of the card's 476.
UpgradeCircle& BuildColumn(SceneObject& panel, int skill) {
    SceneObject& column =
        UiKit::MakeObject(panel, ("Skill" + std::to_string(skill)).c_str(),
                          {kColumnWidth * (static_cast<float>(skill) + 0.5f), 200}, {kColumnWidth, 400});
    UpgradeCircle::Parts parts;
    // Sits on the column itself, so it acts on the circle, title and price button together.
    parts.group = column.AddComponent<CanvasGroup>();
    BuildCircle(column, skill, parts);
    Text& title = UiKit::MakeText(column, "Title", {kColumnWidth / 2, 142}, {kColumnWidth - 24, 48},
                                  UiKit::kSmallSize, FontWeight::Bold, UiKit::kInk);
    title.SetAlignment(TextAlign::Center);
    title.SetBestFit(24, UiKit::kSmallSize);
    parts.titleLabel = title;
    BuildPriceButton(column, skill, parts);
    return column.AddComponent<UpgradeCircle>(std::move(parts));
}

}  // namespace

UpgradePanel& UpgradePanelBuilder::Build(GameSceneContext& context) {
    Scene& scene = context.engine.GetScene();
    SceneObject& root = scene.CreateUiObject("UpgradePanel", &context.dialogs);
    root.Layout().Stretch();
    UpgradePanel::Parts parts;
    // The height 0 is not a resting place: the parts below carry the two centre heights for the
    // card.
    Image& card = UiKit::MakePanel(root, "Panel", {540, 0}, kPanelSize, UiKit::kCream);
    card.SetRaycastTarget(true);  // taps on the card never reach the place below it
    SceneObject& panel = card.Object();
    parts.panel = panel;
    // Beyond the garden, over the bottom buttons or the top bar: the rows it reaches keep the
    // middles of their choose buttons free.
    parts.lowCentreY = kScreenMargin + kPanelSize.y / 2;
    // The low centre is 12 + 238 = 250 and the high one 1920 - 12 - 238 = 1670, so the card covers
    // 12 to 488 or 1432 to 1908 and keeps the margin in both places.
    parts.highCentreY = 1920 - kScreenMargin - kPanelSize.y / 2;
    // One tile height above the y of place 0's tile; taken from the garden's layout so that it
    // follows a change there.
    parts.splitY = GardenLayout::Tile(0).y + GardenLayout::TileSize.y;
    // Spans x from 40 to 820 of the 1032 wide card, which keeps a long place name clear of the
    // close cross.
    Text& title = UiKit::MakeText(panel, "Title", {430, kPanelSize.y - 52}, {780, 72},
                                  UiKit::kTitleSize * 0.7f, FontWeight::Bold, UiKit::kInk);
    title.SetBestFit(UiKit::kBodySize, UiKit::kTitleSize * 0.7f);
    parts.title = title;
    Button& close = UiKit::MakeCloseCross(panel, kPanelSize);
    parts.closeButton = close;
    close.Object().AddComponent<InterfaceMarker>("closeUpgrade", MarkerType::Click);
    for (int skill = 0; skill < static_cast<int>(UpgradePanel::SkillCount); ++skill) {
        parts.circles[skill] = BuildColumn(panel, skill);
    }
    // Only the card is switched off. The root stays active, so the UpgradePanel component on it is
    // not disabled along with the card.
    panel.SetActive(false);
    return root.AddComponent<UpgradePanel>(std::move(parts));
}

}  // namespace hb
