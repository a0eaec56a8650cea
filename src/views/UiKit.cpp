/*
 * Builds the interface's common pieces in code, from plain layers and texts up to whole dialogs.
 * The larger builders stack on the smaller ones: MakeButton starts from MakePanel and repaints it,
 * and MakeDialog joins a panel, a badge, a title and a close cross. Positions are mostly centres
 * measured from the parent's lower left corner with y upwards. Panels, texts and shapes don't take
 * taps, so a button built on a panel has to switch its face back on.
 */
#include "views/UiKit.h"

#include <string>

#include "engine/anim/EaseValue.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "localization/Localization.h"
#include "ui/ScreenStates.h"
#include "views/elements/SetPanelBounds.h"
#include "views/elements/TextLocalization.h"

namespace hb {

using namespace engine;

// Scales the colour channels by 1 - amount and keeps the alpha: 0.12 leaves 88% of red, green and
// blue.
Color UiKit::Darker(unsigned rgba, float amount) {
    const Color color = Color::FromRgba(rgba);
    const float keep = 1 - amount;
    return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

RectTransform& UiKit::Place(SceneObject& object, Vec2 centre, Vec2 size) {
    RectTransform& rect = object.Layout();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& UiKit::PlaceFromTop(SceneObject& object, Vec2 centre, Vec2 size) {
    RectTransform& rect = object.Layout();
    rect.SetAnchors({0, 1}, {0, 1});
    // Callers count y downwards from the top, while the layout counts it upwards, hence the sign:
    // a centre of {100, 50} lands 50 below the parent's upper edge.
    rect.SetAnchoredPosition({centre.x, -centre.y});
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& UiKit::PlaceAt(SceneObject& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    RectTransform& rect = object.Layout();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

// The frame starts inactive, so it stays unseen until something activates it. The backdrop goes on
// the full-size root, while content belongs under the inner area, whose bounds are left to
// SetPanelBounds.
UiKit::ScreenFrame UiKit::MakeScreenFrame(SceneObject& layer, const char* name) {
    SceneObject& root = MakeLayer(layer, name);
    root.SetActive(false);
    MakeBackdrop(root);
    SceneObject& area = MakeLayer(root, "SafeArea");
    area.AddComponent<SetPanelBounds>();
    return {root, area};
}

Image& UiKit::MakeBackdrop(SceneObject& root) {
    Image& backdrop = root.AddComponent<Image>();
    VectorShape shape = VectorShape::RoundedRect(0, Color::FromRgba(kCream));
    shape.style.gradient = GradientKind::Linear;
    shape.style.gradientEnd = Color::FromRgba(kBlush);
    backdrop.SetShape(std::move(shape));
    return backdrop;
}

SceneObject& UiKit::MakeLayer(SceneObject& parent, const char* name) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    object.Layout().Stretch();
    return object;
}

Text& UiKit::MakeText(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, float fontSize,
                      FontWeight weight, unsigned rgba) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    Place(object, centre, size);
    Text& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Color::FromRgba(rgba));
    text.SetWeight(weight);
    text.SetRaycastTarget(false);
    return text;
}

Text& UiKit::Localize(Text& text, const char* key) {
    text.SetText(Localization::GetValue(key));  // shown from its first frame on
    text.Object().AddComponent<TextLocalization>(key);
    return text;
}

Image& UiKit::MakePanel(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, unsigned rgba,
                        float radius) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    Place(object, centre, size);
    VectorShape shape = VectorShape::RoundedRect(radius, Color::FromRgba(rgba));
    shape.style.outlineColor = Darker(rgba, 0.12f);
    shape.style.outlineWidth = 4;
    shape.style.shadowColor = Color::FromRgba(kInk).WithAlpha(0.2f);
    shape.style.shadowOffset = {0, -8};
    shape.style.shadowBlur = 16;
    Image& image = object.AddComponent<Image>();
    image.SetShape(std::move(shape));
    image.SetType(Image::Type::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

// The label also names the object, "Play" giving "PlayButton", and is shown as passed, without a
// translation lookup.
Button& UiKit::MakeButton(SceneObject& parent, const char* label, Vec2 centre, Vec2 size, unsigned rgba) {
    Image& face =
        MakePanel(parent, (std::string(label) + "Button").c_str(), centre, size, rgba, kButtonRadius);
    PaintButton(face, rgba);
    // MakePanel switched this off; without it the button would get no taps.
    face.SetRaycastTarget(true);
    SceneObject& object = face.Object();
    Button& button = object.AddComponent<Button>();
    // Centred on the face but 2 units higher, and smaller than it by 32 and 24: a 400 by 120
    // button gets a text box of 368 by 96 around {200, 62}.
    Text& text = MakeText(object, "Label", {size.x / 2, size.y / 2 + 2}, {size.x - 32, size.y - 24},
                          kButtonTextSize, FontWeight::Bold, kWhite);
    text.SetText(label);
    text.SetBestFit(kSmallSize, kButtonTextSize);
    TextStyle style = text.Style();
    style.shadowColor = Darker(rgba, 0.45f).WithAlpha(0.5f);
    style.shadowOffset = {0, -3};
    text.SetStyle(style);
    return button;
}

Button& UiKit::MakeRoundButton(SceneObject& parent, const char* name, Vec2 centre, float diameter,
                               unsigned rgba, const char* icon) {
    Image& face = MakePanel(parent, name, centre, {diameter, diameter}, rgba, diameter / 2);
    PaintButton(face, rgba);
    face.SetRaycastTarget(true);
    const float iconSize = diameter * 0.55f;
    MakeShape(face.Object(), "Icon", {diameter / 2, diameter / 2}, {iconSize, iconSize},
              VectorShape::Svg(icon));
    return face.Object().AddComponent<Button>();
}

Button& UiKit::MakeScreenHeader(SceneObject& area, const char* titleKey) {
    Text& title = MakeText(area, "Title", {}, {}, kTitleSize, FontWeight::Bold);
    // MakeText places from the lower left corner, so the title is made with no position or size
    // and laid out again from the top centre.
    PlaceAt(title.Object(), {0.5f, 1}, {0, kHeaderY}, {640, 110});
    title.SetAlignment(TextAlign::Center);
    title.SetVerticalAlignment(VerticalAlign::Middle);
    title.SetBestFit(kButtonTextSize, kTitleSize);
    Localize(title, titleKey);
    Button& close = MakeRoundButton(area, "CloseButton", {}, kRoundButton, kRose, "icon-close");
    PlaceAt(close.Object(), {1, 1}, {-kMargin - kRoundButton / 2, kHeaderY}, {kRoundButton, kRoundButton});
    return close;
}

void UiKit::PaintButton(Image& face, unsigned rgba) {
    // Starts from the face's present shape, so its radius, shadow and outline width survive and
    // only the fill and outline colours change. A face without a shape gets a rounded rectangle
    // first.
    VectorShape shape = face.Shape().value_or(VectorShape::RoundedRect(kButtonRadius, {}));
    shape.style.fill = Color::FromRgba(rgba);
    shape.style.outlineColor = Darker(rgba);
    face.SetShape(std::move(shape));
}

// Only for buttons with a child named Label that carries a Text, as MakeButton makes; the round
// buttons have an icon or art child instead.
Text& UiKit::LabelOf(Button& button) { return *button.Object().FindChild("Label")->GetComponent<Text>(); }

Button& UiKit::MakeSecondaryButton(SceneObject& parent, const char* label, Vec2 centre, Vec2 size) {
    Button& button = MakeButton(parent, label, centre, size, kCream);
    Text& text = LabelOf(button);
    text.SetColor(Color::FromRgba(kInkSoft));
    // Replaces the whole style, dropping the shadow MakeButton set, so the bold weight has to be
    // given again.
    TextStyle plain;  // no shadow on the light face
    plain.weight = FontWeight::Bold;
    text.SetStyle(plain);
    return button;
}

Image& UiKit::MakeChip(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, unsigned rgba) {
    // Half the height as radius makes the ends semicircles, and a square size gives a disc.
    return MakePanel(parent, name, centre, size, rgba, size.y / 2);
}

SceneObject& UiKit::MakeObject(SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    Place(object, centre, size);
    return object;
}

Image& UiKit::MakeShape(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, VectorShape shape) {
    Image& image = MakeObject(parent, name, centre, size).AddComponent<Image>();
    image.SetShape(std::move(shape));
    image.SetRaycastTarget(false);
    return image;
}

Image& UiKit::MakeArt(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, const char* art) {
    return MakeShape(parent, name, centre, size, VectorShape::Svg(art));
}

Text& UiKit::MakeStat(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, const char* captionKey,
                      unsigned valueRgba) {
    SceneObject& card = MakePanel(parent, name, centre, size, kWhite).Object();
    Text& caption = MakeText(card, "Caption", {size.x / 2, size.y - 52}, {size.x - 40, 56}, kSmallSize,
                             FontWeight::Regular, kInkSoft);
    Localize(caption, captionKey);
    // Fills the card from 16 above its bottom up to the caption's lower edge. At a height of 300
    // the caption spans 220 to 276, and the value is centred at 118 and 204 high, so it spans 16
    // to 220.
    Text& value = MakeText(card, "Value", {size.x / 2, (size.y - 80) / 2 + 8}, {size.x - 40, size.y - 96},
                           kBigNumberSize, FontWeight::Bold, valueRgba);
    value.SetBestFit(kBodySize, kBigNumberSize);
    return value;
}

Button& UiKit::MakeCloseCross(SceneObject& panel, Vec2 panelSize) {
    constexpr float kSize = 120;
    Image& face = UiKit::MakeChip(panel, "CloseButton", {panelSize.x - 72, panelSize.y - 72}, {kSize, kSize},
                                  UiKit::kCream);
    face.SetRaycastTarget(true);
    SceneObject& object = face.Object();
    // Two crossed bars, each a panel turned by 45 degrees one way or the other, with the panel's
    // shadow made transparent.
    for (const float angle : {45.f, -45.f}) {
        Image& bar = UiKit::MakePanel(object, "Bar", {kSize / 2, kSize / 2}, {60, 12}, UiKit::kInkSoft, 6);
        VectorShape shape = *bar.Shape();
        shape.style.shadowColor = Color{0, 0, 0, 0};
        bar.SetShape(std::move(shape));
        bar.Object().SetLocalRotation(angle);
    }
    return object.AddComponent<Button>();
}

// Builds the root with its fade group and animator, and under it the dim and then the panel, which
// so lies on top. The dim's button is handed back as outside, for taps beside the panel.
UiKit::Dialog UiKit::MakeDialog(SceneObject& parent, const char* name, Vec2 panelSize) {
    Scene& scene = parent.GetScene();
    SceneObject& root = scene.CreateUiObject(name, &parent);
    root.Layout().Stretch();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    group.SetAlpha(0);

    SceneObject& dim = scene.CreateUiObject("Dim", &root);
    dim.Layout().Stretch();
    dim.AddComponent<Image>().SetColor(Color::FromRgba(kInk).WithAlpha(kDimAlpha));
    Button& outside = dim.AddComponent<Button>();
    outside.Feedback() =
        PressFeedback{.highlighted = Color{}, .pressed = Color{}, .punch = 0};  // the dim stays still

    // The position is provisional: MakePanel anchors to the lower left corner, and the lines below
    // move the panel to the parent's centre.
    Image& card = MakePanel(root, "Panel", {0, 0}, panelSize, kCream);
    card.SetRaycastTarget(true);  // a tap on the card is no tap outside it
    VectorShape cardShape = *card.Shape();
    cardShape.style.gradient = GradientKind::Linear;
    cardShape.style.gradientEnd = Color::FromRgba(kBlush);
    card.SetShape(std::move(cardShape));
    SceneObject& panel = card.Object();
    RectTransform& panelRect = panel.Layout();
    panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect.SetAnchoredPosition({0, 0});

    Image& badge = MakeChip(panel, "Badge", {panelSize.x / 2, panelSize.y}, {248, 248}, kWhite);
    // The title box starts 141 below the top edge, clear of the badge, which reaches 124 down. Its
    // margin of 150 at each side leaves room for the cross, which takes up to 132.
    Text& title = MakeText(panel, "Title", {panelSize.x / 2, panelSize.y - 196}, {panelSize.x - 300, 110},
                           kTitleSize, FontWeight::Bold);
    title.SetBestFit(kBodySize, kTitleSize);
    Button& close = MakeCloseCross(panel, panelSize);

    Animator& animator = root.AddComponent<Animator>();
    // The animator keeps the closures, so they hold references that can be tested before use
    // instead of pointers into the dialog.
    engine::ComponentRef<CanvasGroup> fade = &group;
    engine::ObjectRef slide = panel;
    const auto pose = [fade, slide](float shown) {
        if (fade && slide) {
            fade->SetAlpha(shown);
            // At 0 the panel sits kDialogSlide below the centre, and at 1 exactly on it.
            slide->Layout().SetAnchoredPosition({0, -kDialogSlide * (1 - shown)});
        }
    };
    // Both animations drive the same pose, upwards on show and back down on hide. At t = 0.5 both
    // stand at 0.875: OutCubic gives 0.875 itself, and InCubic gives 0.125, which is taken from 1.
    ScreenStates::AddTo(
        animator, kDialogShowSec, kDialogHideSec, [pose](float t) { pose(EaseValue(Ease::OutCubic, t)); },
        [pose](float t) { pose(1 - EaseValue(Ease::InCubic, t)); });
    root.SetActive(false);
    return {root, panel, title, badge.Object(), close, outside, animator};
}

Button& UiKit::MakeRoundButton(SceneObject& parent, const char* name, const char* art, Vec2 centre,
                               float diameter, unsigned rgba, float artShare) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    Place(object, centre, {diameter, diameter});
    return DressRoundButton(object, art, diameter, rgba, artShare);
}

// Adds the image and the button to an object that is already placed. The diameter only sizes and
// centres the art, so it has to match the object's own size; with an artShare of 0.5, a disc of
// 160 gets art 80 wide.
Button& UiKit::DressRoundButton(SceneObject& object, const char* art, float diameter, unsigned rgba,
                                float artShare) {
    VectorShape disc = VectorShape::Circle(Color::FromRgba(rgba));
    disc.style.gradient = GradientKind::Linear;
    disc.style.gradientEnd = Darker(rgba, 0.08f);
    disc.style.outlineColor = Darker(rgba);
    disc.style.outlineWidth = 6;
    disc.style.shadowColor = Color::FromRgba(kInk).WithAlpha(0.2f);
    disc.style.shadowOffset = {0, -8};
    disc.style.shadowBlur = 16;
    object.AddComponent<Image>().SetShape(std::move(disc));
    Button& button = object.AddComponent<Button>();
    const float artSize = diameter * artShare;
    MakeArt(object, "Art", {diameter / 2, diameter / 2}, {artSize, artSize}, art);
    return button;
}

}  // namespace hb
