/*
 * Builds two separate groups of scene objects: a dialog that goes to the screen manager, and a
 * round button view that the caller gets back. Both follow the same course: create the objects,
 * switch off the parts that are not shown at first, then add the controlling component and hand it
 * references to the finished parts. The dialog is built first, but neither group holds a reference
 * to the other. The endless tweens for the shine and the bobbing are started during the build.
 */
#include "scene/GenieBuilder.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "localization/LocalizationKeys.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"
#include "views/screens/GenieInfoScreen.h"

namespace hb {

using namespace engine;

namespace {

constexpr float Size = GenieBuilder::ButtonSize;
constexpr Vec2 Centre{Size / 2, Size / 2};
constexpr float RingSize = Size + 40;
// The boost's bubble sits above the button, flush with its right edge; the offer's call, in two
// lines if need be, over the button's lower half and its name, clear of the places above and of
// the buttons beside it.
constexpr Vec2 CaptionSize{420, 84};
// Centred at x = 200 - 210 = -10, so the 420 wide chip reaches from -220 to 200, the button's
// right edge; its lower edge is at 270 - 42 = 228, above the 200 high face.
constexpr Vec2 CaptionCentre{Size - CaptionSize.x / 2, Size + 70};
constexpr Vec2 CallSize{292, 112};
// With the 292 by 112 box this covers x -46 to 246 and y -20 to 92 in the button's own units, so
// it overhangs the face by 46 on either side.
constexpr Vec2 CallCentre{Size / 2, 36};
constexpr float ShineTurnSec = 14;
constexpr float BobSec = 1.6f;
constexpr float BobHeight = 10;

// A pale disc with a violet rim, so that the violet genie stands out: the face of the button.
Image& MakeFace(SceneObject& root) {
    Image& face = UiKit::MakeChip(root, "Face", Centre, {Size, Size}, UiKit::kWhite);
    // The shape is edited as a copy and handed back through SetShape, which keeps whatever else
    // the chip's style holds.
    VectorShape shape = *face.Shape();
    shape.style.gradient = GradientKind::Radial;
    shape.style.gradientEnd = Color::FromRgba(0xEADCFBFF);
    shape.style.outlineColor = Color::FromRgba(UiKit::kVioletDeep);
    shape.style.outlineWidth = 6;
    face.SetShape(std::move(shape));
    face.SetRaycastTarget(true);
    return face;
}

Image& MakeRing(SceneObject& parent, const char* name, Color color) {
    SceneObject& object = parent.GetScene().CreateUiObject(name, &parent);
    UiKit::Place(object, Centre, {RingSize, RingSize});
    Image& ring = object.AddComponent<Image>();
    ring.SetShape(VectorShape::Ring(16, color));
    // Rings lie over the face while the offer shows; as ray-cast targets they would take its taps.
    ring.SetRaycastTarget(false);
    return ring;
}

// A chip with one bold line of text; returns the text.
Text& MakeCaption(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, unsigned chipRgba,
                  unsigned textRgba) {
    // The text is made as a child of the chip; BuildView relies on this to reach the bubble's chip
    // from the returned text.
    Image& chip = UiKit::MakeChip(parent, name, centre, size, chipRgba);
    Text& text =
        UiKit::MakeText(chip.Object(), "Label", {size.x / 2, size.y / 2 + 2}, {size.x - 40, size.y - 16},
                        UiKit::kSmallSize + 4, FontWeight::Bold, textRgba);
    text.SetBestFit(UiKit::kSmallSize, UiKit::kSmallSize + 4);
    return text;
}

}  // namespace

GenieView& GenieBuilder::Build(GameSceneContext& context) {
    BuildDialog(context);
    return BuildView(context);
}

GenieView& GenieBuilder::BuildView(GameSceneContext& context) {
    Scene& scene = context.engine.GetScene();
    TweenManager& tweens = context.engine.Tweens();
    SceneObject& root = scene.CreateUiObject("Genie", &context.screens);
    UiKit::Place(root, {1080 - 48 - Size / 2, 300}, {Size, Size});

    SceneObject& shineObject =
        UiKit::MakeArt(root, "Shine", Centre, {Size * 2.2f, Size * 2.2f}, "genie-shine").Object();
    Image& shine = *shineObject.GetComponent<Image>();
    // Transparent from the start, while the tween below keeps turning it; a full -360 turn at
    // linear speed joins its next loop without a jump.
    shine.SetAlpha(0);
    tweens.Rotate(shineObject, -360, ShineTurnSec).SetLoops(-1).SetEase(Ease::Linear);

    Button& button = MakeFace(root).Object().AddComponent<Button>();

    SceneObject& bob = scene.CreateUiObject("Bob", &root);
    UiKit::Place(bob, {Size / 2, Size / 2 + 14}, {Size * 0.92f, Size * 1.01f});
    // Moves only the holder, so the genie art inside keeps its own local position. Up 10 units in
    // 1.6 s and back down in 1.6 s: one full bob takes 3.2 s.
    tweens.LocalMove(bob, {Size / 2, Size / 2 + 14 + BobHeight, 0}, BobSec)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    SceneObject& genie =
        UiKit::MakeArt(bob, "GenieArt", {Size * 0.46f, Size * 0.505f}, {Size * 0.92f, Size * 1.01f}, "genie")
            .Object();

    // Over the genie, so that the call reads.
    SceneObject& offer = scene.CreateUiObject("Offer", &root);
    offer.Layout().Stretch();
    MakeRing(offer, "Track", Color::FromRgba(UiKit::kWhite).WithAlpha(0.7f));
    Image& countdown = MakeRing(offer, "Countdown", Color::FromRgba(UiKit::kGold));
    countdown.SetType(Image::Type::Filled);
    countdown.SetFillMethod(FillMethod::Radial360);
    Text& call = MakeCaption(offer, "Call", CallCentre, CallSize, UiKit::kGold, UiKit::kInk);
    call.SetOverflow(TextOverflow::Wrap);
    call.SetAlignment(TextAlign::Center);
    call.SetVerticalAlignment(VerticalAlign::Middle);
    UiKit::Localize(call, LocalizationKeys::MainScreenGenieText);
    offer.SetActive(false);

    SceneObject& active = scene.CreateUiObject("Active", &root);
    active.Layout().Stretch();
    Text& timer = MakeCaption(active, "Timer", {Size / 2, -18}, {236, 72}, UiKit::kVioletDeep, UiKit::kWhite);
    Text& flyingText = MakeCaption(active, "Bubble", CaptionCentre, CaptionSize, UiKit::kGold, UiKit::kInk);
    SceneObject& bubble = *flyingText.Object().Parent();  // the chip pops up
    active.SetActive(false);

    GenieView& view = root.AddComponent<GenieView>();
    // The view gets references to parts that live under its own root, so all of them must exist by
    // now; both the offer and the active group are off at this point.
    view.SetParts({button, genie, offer, countdown, active, timer, shine, bubble, flyingText});
    return view;
}

void GenieBuilder::BuildDialog(GameSceneContext& context) {
    constexpr Vec2 PanelSize{920, 1120};
    const UiKit::Dialog dialog = UiKit::MakeDialog(context.dialogs, "GenieDialog", PanelSize);
    SceneObject& panel = dialog.panel;
    UiKit::Localize(dialog.title, LocalizationKeys::GenieHeader);
    UiKit::MakeArt(dialog.badge, "Shine", {124, 124}, {300, 300}, "genie-shine");
    UiKit::MakeArt(dialog.badge, "GenieArt", {124, 150}, {230, 253}, "genie");

    Text& description = UiKit::MakeText(panel, "Description", {PanelSize.x / 2, 780},
                                        {PanelSize.x - 140, 150}, UiKit::kBodySize);
    UiKit::Localize(description, LocalizationKeys::GenieDescription);
    // Centres 264 and 656 on the 920 wide panel: two 360 wide boxes with 32 between them and 84 at
    // either side.
    Text& percent = UiKit::MakeStat(panel, "Income", {PanelSize.x / 2 - 196, 560}, {360, 190},
                                    LocalizationKeys::GeniePercentLabel, UiKit::kRoseDeep);
    Text& duration = UiKit::MakeStat(panel, "Duration", {PanelSize.x / 2 + 196, 560}, {360, 190},
                                     LocalizationKeys::GenieDurationLabel, UiKit::kVioletDeep);
    Text& notice = UiKit::MakeText(panel, "Notice", {PanelSize.x / 2, 410}, {PanelSize.x - 80, 90},
                                   UiKit::kSmallSize, FontWeight::Bold, UiKit::kRoseDeep);
    notice.Object().SetActive(false);

    Button& accept = UiKit::MakeButton(panel, LocalizationKeys::Summon, {PanelSize.x / 2, 270}, {640, 150},
                                       UiKit::kVioletDeep);
    UiKit::Localize(UiKit::LabelOf(accept), LocalizationKeys::Summon);
    UiKit::MakeArt(accept.Object(), "VideoIcon", {96, 75}, {90, 72}, "video");  // summoning plays a video
    CanvasGroup& acceptGroup = accept.Object().AddComponent<CanvasGroup>();
    Button& cancel =
        UiKit::MakeSecondaryButton(panel, LocalizationKeys::NoThanks, {PanelSize.x / 2, 110}, {480, 120});
    UiKit::Localize(UiKit::LabelOf(cancel), LocalizationKeys::NoThanks);

    GenieInfoScreen& screen = dialog.root.AddComponent<GenieInfoScreen>();
    UiKit::Connect(screen, dialog);
    screen.SetAccept(&accept);
    screen.SetCancel(&cancel);
    screen.SetLabels(percent, duration, notice, acceptGroup);
    // Registration comes last, so the manager receives a screen whose buttons and labels are
    // already set.
    context.gui.AddScreen(screen);
}

}  // namespace hb
