/*
 * Assembles the settings screen as a tree of scene objects: the helpers make one switch look, one
 * row or one debug field, and Build joins their results under one frame. Components are given the
 * parts they drive, so the parts come first: both looks before their toggle, the debug panel
 * before its activator, the close button before the screen. Two buttons feed the one activator,
 * the spot at the bottom through ClickHided and the background through ClearCounter. Positions are
 * centres measured from the parent's lower left corner, except where PlaceAt names an anchor.
 */
#include "scene/SettingsScreenBuilder.h"

#include "engine/ui/InputField.h"
#include "localization/LocalizationKeys.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"
#include "views/elements/CheatActivator.h"
#include "views/elements/CheatPanel.h"
#include "views/elements/HapticToggle.h"
#include "views/elements/SFXToggle.h"

namespace hb {

using namespace engine;

namespace {

constexpr float CardWidth = 984;
constexpr float RowHeight = 180;
constexpr Vec2 SwitchSize{232, 112};

/// One look of a switch: a pill with its knob at the `on` side and the word at the other.
SceneObject& MakeSwitchLook(SceneObject& toggle, bool on) {
    const unsigned fill = on ? UiKit::kLeafDeep : UiKit::kDisabled;
    Image& pill = UiKit::MakePanel(toggle, on ? "On" : "Off", {SwitchSize.x / 2, SwitchSize.y / 2},
                                   SwitchSize, fill, SwitchSize.y / 2);
    UiKit::PaintButton(pill, fill);
    pill.SetRaycastTarget(true);
    // Each look has its own button, so the look on show is the one that takes the tap.
    pill.Object().AddComponent<Button>();
    // Half the height, 56, is the radius of the pill's round ends, so the knob's centre is at 232
    // - 56 = 176 when on and at 56 when off. Its diameter of 88 leaves 12 units of pill around it.
    const float knobX = on ? SwitchSize.x - SwitchSize.y / 2 : SwitchSize.y / 2;
    VectorShape knob = VectorShape::Circle(Color::FromRgba(UiKit::kWhite));
    knob.style.shadowColor = Color::FromRgba(UiKit::kInk).WithAlpha(0.25f);
    knob.style.shadowOffset = {0, -4};
    knob.style.shadowBlur = 8;
    UiKit::MakeShape(pill.Object(), "Knob", {knobX, SwitchSize.y / 2}, {88, 88}, std::move(knob));
    // The knob's end takes 112 of the 232 units; the word is centred in the other 120 and moved 8
    // towards the knob, away from the round end: 60 + 8 = 68 when on, 172 - 8 = 164 when off.
    const float wordX =
        on ? (SwitchSize.x - SwitchSize.y) / 2 + 8 : SwitchSize.x - (SwitchSize.x - SwitchSize.y) / 2 - 8;
    Text& word = UiKit::MakeText(pill.Object(), "Word", {wordX, SwitchSize.y / 2 + 2}, {120, 80},
                                 UiKit::kBodySize, FontWeight::Bold, on ? UiKit::kWhite : UiKit::kInk);
    word.SetAlignment(TextAlign::Center);
    word.SetVerticalAlignment(VerticalAlign::Middle);
    UiKit::Localize(word, on ? LocalizationKeys::On : LocalizationKeys::Off);
    return pill.Object();
}

/// A row of the settings card: icon, label and a switch of type `Toggle`.
template <class Toggle>
Toggle& MakeSwitchRow(SceneObject& card, const char* name, float centreY, const char* icon,
                      const char* labelKey) {
    // Across the 984 wide card the icon spans 48 to 160, the label 200 to 640 and the switch 704
    // to 936, which leaves the same 48 at both edges.
    UiKit::MakeShape(card, "Icon", {48 + 56, centreY}, {112, 112}, VectorShape::Svg(icon));
    Text& label = UiKit::MakeText(card, "Label", {200 + 220, centreY}, {440, 100}, UiKit::kButtonTextSize,
                                  FontWeight::Bold);
    label.SetAlignment(TextAlign::Left);
    label.SetVerticalAlignment(VerticalAlign::Middle);
    UiKit::Localize(label, labelKey);
    SceneObject& toggle = card.GetScene().CreateUiObject(name, &card);
    UiKit::Place(toggle, {CardWidth - 48 - SwitchSize.x / 2, centreY}, SwitchSize);
    SceneObject& on = MakeSwitchLook(toggle, true);
    SceneObject& off = MakeSwitchLook(toggle, false);
    // Both looks lie on the same spot and neither is hidden here; that is left to Toggle. Toggle
    // must have a constructor taking the on look first, and as both arguments have one type, a
    // swap would still compile.
    return toggle.AddComponent<Toggle>(on, off);
}

// One row of the debug panel: an icon and a box whose text can be edited. The text is 560 wide in
// a box of 600, so 20 units stay free on each side.
InputField& MakeBalanceField(SceneObject& panel, const char* name, float centreY, const char* icon) {
    UiKit::MakeShape(panel, "Icon", {110, centreY}, {88, 88}, VectorShape::Svg(icon));
    Image& box =
        UiKit::MakePanel(panel, name, {500, centreY}, {600, 112}, UiKit::kCream, UiKit::kButtonRadius);
    box.SetRaycastTarget(true);
    Text& text =
        UiKit::MakeText(box.Object(), "Text", {300, 56}, {560, 96}, UiKit::kButtonTextSize, FontWeight::Bold);
    text.SetAlignment(TextAlign::Left);
    text.SetVerticalAlignment(VerticalAlign::Middle);
    InputField& field = box.Object().AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetCharacterLimit(24);
    return field;
}

/// The debug panel over the whole screen, dimming it: three balance fields and Apply.
CheatPanel& MakeCheatPanel(SceneObject& root) {
    SceneObject& layer = UiKit::MakeLayer(root, "DebugPanel");
    layer.AddComponent<Image>().SetColor(Color::FromRgba(UiKit::kInk).WithAlpha(0.4f));
    // The group sits on the layer, not on the white box, so what is done through it covers the
    // dimming and the box together.
    CanvasGroup& group = layer.AddComponent<CanvasGroup>();
    Image& panel = UiKit::MakePanel(layer, "Panel", {}, {}, UiKit::kWhite);
    UiKit::PlaceAt(panel.Object(), {0.5f, 0.5f}, {0, 0}, {900, 820});
    SceneObject& box = panel.Object();
    Text& title =
        UiKit::MakeText(box, "Title", {450, 730}, {820, 100}, UiKit::kTitleSize - 16, FontWeight::Bold);
    title.SetAlignment(TextAlign::Center);
    UiKit::Localize(title, LocalizationKeys::DebugTitle);
    CheatPanel::Parts parts;
    parts.layer = &group;
    // The rows are 140 apart and the boxes 112 high, so 28 units separate them; a fourth row at
    // 170 would run into the Apply button, which reaches up to 194.
    parts.heartsCount = &MakeBalanceField(box, "Hearts", 590, "heart");
    parts.dimondsCount = &MakeBalanceField(box, "Diamonds", 450, "diamond");
    parts.flowersCount = &MakeBalanceField(box, "Flowers", 310, "flower");
    Button& apply = UiKit::MakeButton(box, "Apply", {450, 130}, {420, 128}, UiKit::kLeafDeep);
    // The result is dereferenced unchecked, so this relies on MakeButton putting a Text under the
    // button.
    UiKit::Localize(*apply.Object().GetComponentInChildren<Text>(true), LocalizationKeys::DebugApply);
    CheatPanel& cheats = layer.AddComponent<CheatPanel>(parts);
    const ComponentRef<CheatPanel> cheatsRef(cheats);
    // The handler outlives this function, so it keeps a ComponentRef by value; when Get returns
    // null the click does nothing.
    apply.OnClick().Add([cheatsRef] {
        if (CheatPanel* shown = cheatsRef.Get()) {
            shown->Hide();
        }
    });
    return cheats;
}

/// The game's name at the bottom: the hidden spot of the debug panel.
Button& MakeHiddenSpot(SceneObject& area) {
    SceneObject& spot = area.GetScene().CreateUiObject("About", &area);
    UiKit::PlaceAt(spot, {0.5f, 0}, {0, 260}, {600, 400});
    // Fully transparent: it draws nothing but gives the whole 600 by 400 spot a surface to tap,
    // not just the picture and the name.
    spot.AddComponent<Image>().SetColor({1, 1, 1, 0});
    UiKit::MakeShape(spot, "Garden", {300, 250}, {500, 300}, VectorShape::Svg("rose-bed"));
    Text& name = UiKit::MakeText(spot, "Name", {300, 56}, {580, 90}, UiKit::kBigNumberSize, FontWeight::Bold,
                                 UiKit::kInkSoft);
    name.SetAlignment(TextAlign::Center);
    name.SetText("Heartbloom");
    Button& button = spot.AddComponent<Button>();
    // Without the punch a tap does not make the name jump.
    button.Feedback().punch = 0;
    return button;
}

}  // namespace

SettingsScreen& SettingsScreenBuilder::Build(GameSceneContext& context) {
    const UiKit::ScreenFrame frame = UiKit::MakeScreenFrame(context.screens, "SettingsScreen");
    SceneObject& root = frame.root;
    SceneObject& area = frame.area;
    Button& elsewhere = root.AddComponent<Button>();  // a tap off the hidden spot
    // White in both states keeps the look of the background unchanged under a finger.
    elsewhere.Feedback().pressed = elsewhere.Feedback().highlighted = {1, 1, 1, 1};
    elsewhere.Feedback().punch = 0;
    Button& close = UiKit::MakeScreenHeader(area, LocalizationKeys::SettingsTitle);

    Image& card = UiKit::MakePanel(area, "Switches", {}, {}, UiKit::kWhite);
    // The centre is one RowHeight below the card's top edge, so the card runs from 260 to 620
    // units below the top of the area. A third row would need both the offset and the height
    // changed.
    UiKit::PlaceAt(card.Object(), {0.5f, 1}, {0, -260 - RowHeight}, {CardWidth, 2 * RowHeight});
    // Heights count from the card's bottom: this upper row is centred at 270, the line lies at 180
    // and the lower row is centred at 90.
    MakeSwitchRow<SFXToggle>(card.Object(), "SoundToggle", RowHeight * 1.5f, "icon-sound",
                             LocalizationKeys::Sound);
    UiKit::MakeShape(card.Object(), "Line", {CardWidth / 2, RowHeight}, {CardWidth - 96, 4},
                     VectorShape::RoundedRect(2, Color::FromRgba(UiKit::kBlush)));
    MakeSwitchRow<HapticToggle>(card.Object(), "HapticToggle", RowHeight * 0.5f, "icon-haptic",
                                LocalizationKeys::Haptic);

    Button& spot = MakeHiddenSpot(area);
    // The activator needs the finished panel, and both click handlers below need the activator,
    // which fixes this order.
    CheatActivator& activator = root.AddComponent<CheatActivator>(MakeCheatPanel(root));
    const ComponentRef<CheatActivator> activatorRef(activator);
    spot.OnClick().Add([activatorRef] {
        if (CheatActivator* shown = activatorRef.Get()) {
            shown->ClickHided();
        }
    });
    elsewhere.OnClick().Add([activatorRef] {
        if (CheatActivator* shown = activatorRef.Get()) {
            shown->ClearCounter();
        }
    });

    SettingsScreen& screen = root.AddComponent<SettingsScreen>(close);
    context.gui.AddScreen(screen);
    return screen;
}

}  // namespace hb
