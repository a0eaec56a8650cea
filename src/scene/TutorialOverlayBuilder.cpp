/*
 * Assembles the tutorial overlay from three helpers, each making one part under a shared root: the
 * shade, the finger and the bubble. Build then wires the parts into a TutorialScreen, hides the
 * root and registers the screen with the gui manager. The shade image, the finger and the bubble
 * let taps pass.
 */
#include "scene/TutorialOverlayBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

constexpr float kShadeAlpha = 0.62f;
constexpr Vec2 kFingerSize{170, 204};
constexpr Vec2 kBubbleSize{720, 176};

ShadeCarve& MakeShade(Engine& engine, SceneObject& root) {
    SceneObject& shade = engine.GetScene().CreateUiObject("Shade", &root);
    shade.Layout().Stretch();
    RawImage& image = shade.AddComponent<RawImage>();
    image.SetTextureId(ShadeCarve::ShadeTexture(engine.Textures()));
    image.SetWrap(TextureWrap::Clamp);
    image.SetColor(Color::FromRgba(UiKit::kInk).WithAlpha(kShadeAlpha));
    image.SetRaycastTarget(false);
    ShadeCarve& carve = shade.AddComponent<ShadeCarve>();
    carve.SetImage(image);
    return carve;
}

TutorialPointer& MakePointer(Scene& scene, SceneObject& root) {
    SceneObject& pointer = scene.CreateUiObject("Pointer", &root);
    UiKit::Place(pointer, TutorialOverlayBuilder::kPointerStart, {0, 0});
    SceneObject& finger = scene.CreateUiObject("Finger", &pointer);
    // The pivot is the middle of the bottom edge, so turning or scaling the finger leaves its base
    // in place.
    finger.Layout().SetPivot({0.5f, 0});
    finger.Layout().SetSizeDelta(kFingerSize);
    Image& art = finger.AddComponent<Image>();
    art.SetShape(VectorShape::Svg("finger"));
    art.SetRaycastTarget(false);
    TutorialPointer& component = pointer.AddComponent<TutorialPointer>();
    component.SetArt(finger);
    return component;
}

SpeechBubble& MakeBubble(Scene& scene, SceneObject& root) {
    Image& panel = UiKit::MakePanel(root, "Bubble", {0, 0}, kBubbleSize, UiKit::kWhite);
    // Works on a copy of the panel's shape: the outline changes count only once SetShape hands the
    // copy back.
    VectorShape shape = *panel.Shape();
    shape.style.outlineColor = Color::FromRgba(UiKit::kRose);
    shape.style.outlineWidth = 6;
    panel.SetShape(std::move(shape));
    SceneObject& bubble = panel.Object();
    bubble.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);

    // Centred at {360, 88} and 648 by 136 large, which leaves 36 units free at each side and 20
    // above and below.
    Text& label = UiKit::MakeText(bubble, "Message", kBubbleSize * 0.5f, kBubbleSize - Vec2{72, 40},
                                  UiKit::kBodySize + 4, FontWeight::Bold);
    label.SetAlignment(TextAlign::Center);
    label.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize + 4);

    SceneObject& tail = scene.CreateUiObject("Tail", &bubble);
    // A tenth of the height 46, about 4.6 units, lies above the pivot, less than the outline's
    // width of 6.
    tail.Layout().SetPivot({0.5f, 0.9f});  // its top overlaps the bubble's outline
    tail.Layout().SetSizeDelta({72, 46});
    Image& tailArt = tail.AddComponent<Image>();
    tailArt.SetShape(VectorShape::Svg("bubble-tail"));
    tailArt.SetRaycastTarget(false);

    SpeechBubble& component = bubble.AddComponent<SpeechBubble>();
    component.SetParts(label, tail);
    return component;
}

}  // namespace

TutorialScreen& TutorialOverlayBuilder::Build(GameSceneContext& context) {
    Scene& scene = context.engine.GetScene();
    SceneObject& root = scene.CreateUiObject("TutorialOverlay", &context.overlay);
    root.Layout().Stretch();
    root.SetSorting(SortingLayer::UI, kOverlayOrder);
    ShadeCarve& carve = MakeShade(context.engine, root);
    TutorialPointer& pointer = MakePointer(scene, root);
    SpeechBubble& bubble = MakeBubble(scene, root);
    TutorialScreen& screen = root.AddComponent<TutorialScreen>();
    screen.SetParts(carve, pointer, bubble);
    // Switched off only after the parts are set, so the screen is complete before it is
    // registered.
    root.SetActive(false);  // shown by the manager while a step runs
    context.gui.AddScreen(screen);
    return screen;
}

}  // namespace hb
