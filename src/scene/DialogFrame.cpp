/*
 * Builds the shell of a dialog and the motions that show and hide it. Build makes an inactive,
 * transparent root, lays the shade and then the panel with its parts under it, and returns
 * references to them. The caller adds its dialog component to the root and calls Attach, which
 * hands over the controls and ends in AddMotions. The panel must be in its resting place by then,
 * because both motions are measured from where it stands at that moment.
 */
#include "scene/DialogFrame.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/EaseValue.h"
#include "engine/core/Scene.h"
#include "ui/ScreenStates.h"
#include "views/UiKit.h"
#include "views/elements/ButtonSound.h"

namespace hb {

using namespace engine;

namespace {

constexpr float DimAlpha = 0.4f;
constexpr float BadgeSize = 200;
constexpr float CloseSize = 120;

// A button as large as the canvas, made before the panel so that it lies beneath it and gets the
// taps that miss the panel.
Button& MakeDim(SceneObject& root) {
    SceneObject& object = root.GetScene().CreateUiObject("Dim", &root);
    object.Layout().Stretch();
    Image& shade = object.AddComponent<Image>();
    shade.SetColor(Color::FromRgba(UiKit::kInk).WithAlpha(DimAlpha));
    Button& dim = object.AddComponent<Button>();
    PressFeedback still;  // the shade neither tints nor punches
    still.highlighted = still.normal;
    still.pressed = still.normal;
    still.punch = 0;
    dim.Feedback() = still;
    return dim;
}

Image& MakeBadge(SceneObject& panel, Vec2 panelSize, const char* iconArt, unsigned accentRgba) {
    SceneObject& badge = panel.GetScene().CreateUiObject("Badge", &panel);
    // The centre is at depth 0, on the panel's top edge, so 100 of the badge's 200 units stand
    // above the panel.
    UiKit::PlaceFromTop(badge, {panelSize.x / 2, 0}, {BadgeSize, BadgeSize});
    VectorShape disc = VectorShape::Circle(Color::FromRgba(UiKit::kWhite));
    disc.style.outlineColor = Color::FromRgba(accentRgba);
    disc.style.outlineWidth = 8;
    disc.style.shadowColor = Color::FromRgba(UiKit::kInk).WithAlpha(0.2f);
    disc.style.shadowOffset = {0, -8};
    disc.style.shadowBlur = 16;
    Image& back = badge.AddComponent<Image>();
    back.SetShape(std::move(disc));
    back.SetRaycastTarget(false);
    return UiKit::MakeArt(badge, "Icon", {BadgeSize / 2, BadgeSize / 2}, {BadgeSize * 0.6f, BadgeSize * 0.6f},
                          iconArt);
}

Button& MakeSecondary(SceneObject& panel, const char* label, Vec2 centre) {
    Button& button = UiKit::MakeButton(panel, label, centre, {520, 110}, UiKit::kBlush);
    button.Object().SetName("DeclineButton");
    // The search has to include inactive objects: the root is already switched off when the
    // buttons are made, and a miss would be dereferenced as a null pointer.
    Text& text = *button.Object().GetComponentInChildren<Text>(true);
    text.SetColor(Color::FromRgba(UiKit::kInkSoft));
    text.SetFontSize(UiKit::kBodySize);
    text.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize);
    TextStyle style = text.Style();
    // An alpha of 0 removes the label's shadow while the rest of its style is kept.
    style.shadowColor = {0, 0, 0, 0};
    text.SetStyle(style);
    return button;
}

}  // namespace

DialogFrame DialogFrame::Build(GameSceneContext& context, const char* name, Vec2 panelSize,
                               const char* iconArt, unsigned accentRgba, const char* acceptText,
                               const char* declineText) {
    Scene& scene = context.engine.GetScene();
    SceneObject& root = scene.CreateUiObject(name, &context.dialogs);
    // Switched off before anything is added, so the dialog stays unseen while it is being put
    // together.
    root.SetActive(false);
    root.Layout().Stretch();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    group.SetAlpha(0);  // the show motion fades it in
    Button& dim = MakeDim(root);

    Image& panelImage = UiKit::MakePanel(root, "Panel", {540, 960}, panelSize, UiKit::kCream);
    panelImage.SetRaycastTarget(true);  // a tap on the panel is not a tap beside it
    SceneObject& panel = panelImage.Object();
    Image& icon = MakeBadge(panel, panelSize, iconArt, accentRgba);
    Text& title = UiKit::MakeText(panel, "Title", {}, {}, UiKit::kTitleSize, FontWeight::Bold);
    // Room for the close button and 24 units more is left on both sides, though the cross is only
    // on the right, so the title stays centred. A panel 900 wide gives it 900 - 240 - 48 = 612.
    UiKit::PlaceFromTop(title.Object(), {panelSize.x / 2, TitleDepth},
                        {panelSize.x - 2 * CloseSize - 48, 110});
    title.SetBestFit(UiKit::kButtonTextSize, UiKit::kTitleSize);
    title.SetOverflow(TextOverflow::Overflow);

    Button& close =
        UiKit::MakeRoundButton(panel, "CloseButton", "close", {}, CloseSize * 0.8f, UiKit::kRose, 0.7f);
    // Placed from the top edge, so the cross keeps its corner when a dialog changes the panel's
    // height. It is 96 wide with its centre 70 in, which leaves 22 units to both edges.
    UiKit::PlaceFromTop(close.Object(), {panelSize.x - 70, 70}, {CloseSize * 0.8f, CloseSize * 0.8f});
    Button& accept = UiKit::MakeButton(panel, acceptText, {panelSize.x / 2, AcceptY}, {660, 150}, accentRgba);
    accept.Object().SetName("AcceptButton");
    Button& decline = MakeSecondary(panel, declineText, {panelSize.x / 2, DeclineY});
    // The shade is left out, so a tap beside the panel gets no ButtonSound.
    for (Button* button : {&close, &accept, &decline}) {
        button->Object().AddComponent<ButtonSound>();
    }
    Text& acceptLabel = *accept.Object().GetComponentInChildren<Text>(true);
    return {root, panel, dim, icon, title, close, accept, acceptLabel, decline, group};
}

void DialogFrame::AddMotions(BaseAnimatedScreen& dialog) const {
    Animator& animator = root.AddComponent<Animator>();
    RectTransform& placed = panel.Layout();
    const Vec2 rest = placed.AnchoredPosition();
    // The motions capture the canvas group and the panel's layout themselves, not this frame, so
    // the frame may be a local that goes away after Attach. Those two objects must last as long as
    // the animator uses them.
    CanvasGroup* fader = &group;
    ScreenStates::AddTo(
        animator, ShowSec, HideSec,
        [fader, &placed, rest](float t) {
            // Halfway through, the ease gives 1 - 0.5 cubed = 0.875, so the dialog is at 87.5%
            // alpha and the panel 10 units below its rest.
            const float shown = EaseValue(Ease::OutCubic, t);
            fader->SetAlpha(shown);
            // Hiding leaves the group switched off, so showing has to switch it on again or a
            // reopened dialog would not answer.
            fader->SetInteractable(true);
            placed.SetAnchoredPosition({rest.x, rest.y - SlideUnits * (1 - shown)});
        },
        [fader, &placed, rest](float t) {
            // Halfway through, the ease gives 0.125: the panel has sunk 10 of its 80 units and
            // most of the fade is still to come.
            const float gone = EaseValue(Ease::InCubic, t);
            fader->SetAlpha(1 - gone);
            fader->SetInteractable(false);  // a second tap while it goes answers nothing
            placed.SetAnchoredPosition({rest.x, rest.y - SlideUnits * gone});
        });
    dialog.SetAnimator(animator);
}

}  // namespace hb
