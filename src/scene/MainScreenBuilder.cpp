/*
 * Assembles the main screen from code: a top bar with three balances and the bonus pill, a place
 * for notifications, and two alternative sets of round buttons along the bottom. Helper functions
 * make the widgets and return the component that matters, which Build collects in one Parts value.
 * The screen component is added last, receives that value and is registered with the screen
 * manager. The gauge is driven through its animator: parameters go in, and the state motions turn
 * them into fill and glow. The whole screen and its upgrade set start inactive.
 */
#include "scene/MainScreenBuilder.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "scene/NotificationsBuilder.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"
#include "views/elements/ButtonSound.h"
#include "views/elements/CurrencyView.h"
#include "views/elements/InterfaceMarker.h"

namespace hb {

using namespace engine;

namespace {

// Canvas units of the 1080x1920 canvas, from its bottom left.
constexpr Vec2 TopBarSize{1032, 300};
// The centre comes to y 1746, so the bar spans 1596 to 1896 and leaves 24 free above and at either
// side.
constexpr Vec2 TopBarCentre{540, 1920 - 24 - TopBarSize.y / 2};
constexpr Vec2 ChipSize{304, 116};
constexpr float ChipRowY = 218;  // in the top bar
// With 304 wide chips these centres leave 34 between neighbours and 26 at both ends of the 1032
// wide bar.
constexpr float ChipXs[] = {178, 516, 854};
constexpr float MoreHardSize = 84;
constexpr Vec2 BonusSize{640, 124};
constexpr float BonusRowY = 80;
constexpr float GaugeSize = 104;
constexpr float GaugeThickness = 12;
constexpr Vec2 ToastCentre{540, 1500};  // under the top bar
constexpr float EntryDiameter = 176;
// A button covers y 108 to 284, just under the garden's lower edge at 296; its name pill covers 34
// to 94.
constexpr float EntryY = 196;
constexpr float EntryLabelY = 64;
constexpr Vec2 EntryLabelSize{224, 60};
// The four columns stand 260 apart, so the 224 wide name pills keep 36 between them and 38 to the
// canvas edges.
constexpr float ShopX = 150;
constexpr float GenieX = 410;
constexpr float UpgradeX = 670;
constexpr float RebornX = 930;
constexpr float HandSize = 110;

// A white bar outlined in blush rather than grey.
SceneObject& MakeTopBar(SceneObject& screen) {
    Image& bar = UiKit::MakePanel(screen, "TopBar", TopBarCentre, TopBarSize, UiKit::kWhite);
    // Changes a copy and sets it again, so that only the outline differs from the kit's panel.
    VectorShape shape = *bar.Shape();
    shape.style.outlineColor = Color::FromRgba(0xF3C6D3FF);
    bar.SetShape(std::move(shape));
    return bar.Object();
}

// One balance: a pill of the currency's tint with its icon over the left end and the amount.
CurrencyView& MakeChip(SceneObject& bar, const char* name, const char* art, float centreX, unsigned tintRgba,
                       unsigned rimRgba) {
    // A corner radius of half the height, 58, rounds the ends fully.
    Image& chip = UiKit::MakePanel(bar, name, {centreX, ChipRowY}, ChipSize, tintRgba, ChipSize.y / 2);
    VectorShape shape = *chip.Shape();
    shape.style.outlineColor = Color::FromRgba(rimRgba);
    shape.style.shadowColor = {0, 0, 0, 0};
    chip.SetShape(std::move(shape));
    SceneObject& object = chip.Object();
    UiKit::MakeArt(object, "Icon", {50, ChipSize.y / 2}, {100, 100}, art);
    // The box runs from x 102 to 282: clear of the icon, which ends at 100, and 22 short of the
    // right end.
    Text& amount =
        UiKit::MakeText(object, "Amount", {ChipSize.x / 2 + 40, ChipSize.y / 2 + 2},
                        {ChipSize.x - 124, ChipSize.y - 16}, UiKit::kBigNumberSize, FontWeight::Bold);
    amount.SetBestFit(UiKit::kSmallSize, UiKit::kBigNumberSize);
    amount.SetOverflow(TextOverflow::Overflow);
    CurrencyView& view = object.AddComponent<CurrencyView>();
    view.SetText(amount);
    return view;
}

// The ring that fills as the bonus grows (half full at +100%), round the flower. Its state
// machine takes the bonus and glows gold while a reset is allowed.
Animator& MakeGauge(SceneObject& parent, Vec2 centre) {
    Scene& scene = parent.GetScene();
    SceneObject& gauge = scene.CreateUiObject("PrestigeGauge", &parent);
    UiKit::Place(gauge, centre, {GaugeSize, GaugeSize});
    // Layers draw in the order they are made: glow, ring, fill, then the flower. The ones made
    // here take no ray-casts, so taps reach the bonus button around them.
    const auto layer = [&scene, &gauge](const char* name, VectorShape shape) -> Image& {
        SceneObject& object = scene.CreateUiObject(name, &gauge);
        object.Layout().Stretch();
        Image& image = object.AddComponent<Image>();
        image.SetShape(std::move(shape));
        image.SetRaycastTarget(false);
        return image;
    };
    VectorShape halo = VectorShape::Circle(Color::FromRgba(UiKit::kGold));
    halo.style.gradient = GradientKind::Radial;
    halo.style.gradientEnd = Color::FromRgba(UiKit::kGold).WithAlpha(0);
    Image& glow = layer("Glow", std::move(halo));
    glow.SetAlpha(0);
    layer("Ring", VectorShape::Ring(GaugeThickness, Color::FromRgba(0xDCCBF3FF)));
    Image& fill = layer("Fill", VectorShape::Ring(GaugeThickness, Color::FromRgba(UiKit::kViolet)));
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    fill.SetFillOrigin(FillOrigin::Top);
    fill.SetFillAmount(0);
    UiKit::MakeArt(gauge, "Flower", {GaugeSize / 2, GaugeSize / 2}, {GaugeSize * 0.62f, GaugeSize * 0.62f},
                   "flower");

    Animator& animator = gauge.AddComponent<Animator>();
    animator.AddParameter(MainScreen::PercentageParameter, Animator::ParameterType::Float);
    animator.AddParameter(MainScreen::RequirementSatisfiedParameter, Animator::ParameterType::Bool);
    // Both motions call this, so the fill follows the bonus in either state. It holds references
    // to the fill and the animator, which belong to the same gauge and must last as long as the
    // motions do.
    const auto showBonus = [&animator, &fill] {
        const float bonus = std::max(0.f, animator.GetFloat(MainScreen::PercentageParameter));
        // Approaches a full ring ever more slowly: a bonus of 1 gives 1/2, 3 gives 3/4. The clamp
        // above keeps the divisor at 1 or more.
        fill.SetFillAmount(bonus / (bonus + 1));
    };
    animator.AddState("Growing").motion = [showBonus, &glow](float) {
        showBonus();
        // Puts out whatever glow the Ready state left behind when the machine returns here.
        glow.SetAlpha(0);
    };
    animator.AddState("Ready", 1.2f, true).motion = [showBonus, &glow](float t) {
        showBonus();
        // A triangle wave: alpha is 0.35 at t = 0, 0.85 at t = 0.5 and 0.35 again at t = 1, so
        // repeats join without a jump.
        glow.SetAlpha(0.35f + 0.5f * (t < 0.5f ? t * 2 : 2 - t * 2));
    };
    const Animator::Condition ready{MainScreen::RequirementSatisfiedParameter, Animator::Condition::Mode::If};
    const Animator::Condition notReady{MainScreen::RequirementSatisfiedParameter,
                                       Animator::Condition::Mode::IfNot};
    // The two conditions are opposites of one Bool, so at any moment just one of them holds.
    animator.AddTransition("Growing", "Ready", {ready});
    animator.AddTransition("Ready", "Growing", {notReady});
    return animator;
}

// The flower bonus, a pill button that opens its information: the gauge, "Flower bonus" and the
// bonus itself.
Button& MakeBonus(SceneObject& bar, Text*& label, Animator*& gauge) {
    Button& bonus =
        UiKit::MakeButton(bar, "PrestigeBonus", {TopBarSize.x / 2, BonusRowY}, BonusSize, 0xF4ECFDFF);
    SceneObject& object = bonus.Object();
    Image& face = *object.GetComponent<Image>();
    VectorShape shape = *face.Shape();
    shape.cornerRadius = BonusSize.y / 2;
    shape.style.outlineColor = Color::FromRgba(0xCDB2EEFF);
    face.SetShape(std::move(shape));
    // Gauge and label are handed back through the reference parameters, which Build points at its
    // Parts fields.
    gauge = &MakeGauge(object, {BonusSize.y / 2 + 6, BonusSize.y / 2});
    // The caption and the bonus share the room right of the gauge side by side, a gap apart,
    // on one line; each shrinks to fit its own box.
    const float textLeft = GaugeSize + 32;
    // The 640 wide pill divides into the gauge at 16 to 120, the caption at 136 to 392 and the
    // bonus at 416 to 612.
    const float textRight = BonusSize.x - 28;
    constexpr float captionWidth = 256;
    constexpr float gap = 24;
    const float textHeight = BonusSize.y - 24;
    Text& caption = UiKit::MakeText(object, "Caption", {textLeft + captionWidth / 2, BonusSize.y / 2 + 2},
                                    {captionWidth, UiKit::kBodySize * 1.5f}, UiKit::kBodySize,
                                    FontWeight::Regular, UiKit::kVioletDeep);
    caption.SetText(Localization::GetValue(LocalizationKeys::MainPrestigeBonus));
    caption.SetAlignment(TextAlign::Left);
    caption.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize);
    // Relies on MakeButton giving the button a child called Label with a Text on it; rename it
    // there and this lookup has to change as well.
    label = object.FindChild("Label")->GetComponent<Text>();
    const float labelLeft = textLeft + captionWidth + gap;
    UiKit::Place(label->Object(), {(labelLeft + textRight) / 2, BonusSize.y / 2 + 2},
                 {textRight - labelLeft, textHeight});
    label->SetAlignment(TextAlign::Right);
    label->SetColor(Color::FromRgba(UiKit::kVioletDeep));
    label->SetBestFit(UiKit::kSmallSize, UiKit::kButtonTextSize);
    TextStyle plain;  // no shadow on the pale pill
    plain.weight = FontWeight::Bold;
    label->SetStyle(plain);
    return bonus;
}

// A round entry point with its name on a small pill below it. Its tutorial marker, if any, goes
// on before the button: it hears the click before the button leaves the screen.
Button& MakeEntry(SceneObject& entry, const char* name, const char* art, float x, unsigned rgba,
                  const char* labelKey, const char* markerId = nullptr) {
    SceneObject& object = entry.GetScene().CreateUiObject(name, &entry);
    UiKit::Place(object, {x, EntryY}, {EntryDiameter, EntryDiameter});
    if (markerId != nullptr) {
        object.AddComponent<InterfaceMarker>(markerId, MarkerType::Click);
    }
    Button& button = UiKit::DressRoundButton(object, art, EntryDiameter, rgba);
    object.AddComponent<ButtonSound>();
    // A child of the entry, not of the button, so it is shown and hidden with the entry's layer.
    Image& pill = UiKit::MakePanel(entry, "LabelPill", {x, EntryLabelY}, EntryLabelSize, UiKit::kWhite,
                                   EntryLabelSize.y / 2);
    VectorShape shape = *pill.Shape();
    shape.style.outlineColor = UiKit::Darker(rgba, 0.1f);
    pill.SetShape(std::move(shape));
    Text& label =
        UiKit::MakeText(pill.Object(), "Label", {EntryLabelSize.x / 2, EntryLabelSize.y / 2 + 1},
                        {EntryLabelSize.x - 24, EntryLabelSize.y - 8}, UiKit::kSmallSize, FontWeight::Bold);
    label.SetText(Localization::GetValue(labelKey));
    label.SetBestFit(24, UiKit::kSmallSize);
    label.SetOverflow(TextOverflow::Overflow);
    return button;
}

// The hand that points at the reborn button while a reset is worth it: on the button's top right,
// below the garden's places.
SceneObject& MakeRebornHand(SceneObject& entry) {
    // Made after the button in the same entry, so it draws over it; its centre is at 970, 254.
    Image& hand = UiKit::MakeArt(entry, "RebornHand", {RebornX + 40, EntryY + EntryDiameter / 2 - 30},
                                 {HandSize, HandSize}, "hand-point");
    hand.Object().SetActive(false);
    return hand.Object();
}

}  // namespace

MainScreen& MainScreenBuilder::Build(GameSceneContext& context) {
    SceneObject& screen = UiKit::MakeLayer(context.screens, "MainScreen");
    // Switched off before its contents exist, so nothing of it shows while it is being built.
    screen.SetActive(false);
    MainScreen::Parts parts;

    SceneObject& bar = MakeTopBar(screen);
    parts.softCurrency = &MakeChip(bar, "SoftCurrency", "heart", ChipXs[0], UiKit::kBlush, 0xF3B9C8FF);
    parts.hardCurrency = &MakeChip(bar, "HardCurrency", "diamond", ChipXs[1], 0xE0F6F9FF, 0xA9E3EBFF);
    parts.prestigeCurrency = &MakeChip(bar, "PrestigeCurrency", "flower", ChipXs[2], 0xF1E8FCFF, 0xD5C2F1FF);
    SceneObject& hardChip = parts.hardCurrency->Object();
    parts.moreHardButton = &UiKit::MakeRoundButton(hardChip, "MoreHardButton", "plus",
                                                   {ChipSize.x - MoreHardSize / 2 - 10, ChipSize.y / 2},
                                                   MoreHardSize, UiKit::kTeal, 0.7f);
    // The plus button takes the right end of this chip, from x 210 to 294, so the amount is moved
    // left to centre 158 and narrowed from 180 to 108.
    UiKit::Place(*hardChip.FindChild("Amount"), {ChipSize.x / 2 + 6, ChipSize.y / 2 + 2},
                 {ChipSize.x - 112 - MoreHardSize, ChipSize.y - 16});
    parts.moreHardButton->Object().AddComponent<ButtonSound>();
    parts.prestigeInfoButton = &MakeBonus(bar, parts.prestigeMul, parts.prestigeAnimator);
    parts.prestigeInfoButton->Object().AddComponent<ButtonSound>();
    parts.notifications = &NotificationsBuilder::Build(screen, ToastCentre);

    SceneObject& normal = UiKit::MakeLayer(screen, "NormalButtons");
    parts.normalPanel = &normal;
    // Shop, genie and upgrade each get a layer of their own that goes into Parts, so the screen
    // can switch an entry together with its name.
    parts.openShop = &UiKit::MakeLayer(normal, "ShopEntry");
    parts.shopButton = &MakeEntry(*parts.openShop, "ShopButton", "shop", ShopX, UiKit::kRose,
                                  LocalizationKeys::MainmarketLbl, ShopMarker);
    parts.openGenie = &UiKit::MakeLayer(normal, "GenieEntry");
    parts.genieButton = &MakeEntry(*parts.openGenie, "GenieButton", "genie", GenieX, UiKit::kViolet,
                                   LocalizationKeys::GenieHeader);
    parts.openUpgrade = &UiKit::MakeLayer(normal, "UpgradeEntry");
    parts.upgradeButton = &MakeEntry(*parts.openUpgrade, "UpgradeButton", "upgrade", UpgradeX, UiKit::kLeaf,
                                     LocalizationKeys::MainUpgradeLbl, UpgradeMarker);
    SceneObject& reborn = UiKit::MakeLayer(normal, "RebornEntry");
    parts.rebornButton =
        &MakeEntry(reborn, "RebornButton", "reborn", RebornX, UiKit::kGold, LocalizationKeys::ResetHeader);
    parts.prestigeHand = &MakeRebornHand(reborn);

    SceneObject& upgrade = UiKit::MakeLayer(screen, "UpgradeButtons");
    parts.upgradePanel = &upgrade;
    // Stands in the column of the Upgrade button, so it takes that spot when the panels are
    // swapped.
    parts.cancelUpgradeButton = &MakeEntry(upgrade, "DoneButton", "check", UpgradeX, UiKit::kLeafDeep,
                                           LocalizationKeys::MainUpgradeDone, UpgradeDoneMarker);
    upgrade.SetActive(false);

    MainScreen& mainScreen = screen.AddComponent<MainScreen>();
    mainScreen.SetParts(parts);
    context.gui.AddScreen(mainScreen);
    return mainScreen;
}

}  // namespace hb
