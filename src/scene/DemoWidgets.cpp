#include "scene/DemoWidgets.h"

#include <string>

#include "engine/core/Scene.h"

namespace hb {

using namespace engine;

Color DemoWidgets::Darker(unsigned rgba, float amount) {
    const Color color = Color::FromRgba(rgba);
    const float keep = 1 - amount;
    return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

RectTransform& DemoWidgets::Place(SceneObject& object, Vec2 centre, Vec2 size) {
    RectTransform& rect = object.Layout();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

Text& DemoWidgets::MakeText(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, float fontSize,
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

Image& DemoWidgets::MakePanel(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, unsigned rgba,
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

void DemoWidgets::SweepFill(Engine& engine, Image& image, float endAmount, float durationSec) {
    ComponentRef<Image> target = &image;
    engine.Tweens()
        .Float([target] { return target ? target->FillAmount() : 0.f; },
               [target](float amount) {
                   if (target) {
                       target->SetFillAmount(amount);
                   }
               },
               endAmount, durationSec)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetTarget(image.Object());
}

Button& DemoWidgets::MakeButton(DemoPage& page, SceneObject& parent, const char* label, Vec2 centre,
                                Vec2 size, unsigned rgba, std::function<void()> onClick) {
    Image& face = MakePanel(parent, (std::string(label) + "Button").c_str(), centre, size, rgba, 24);
    VectorShape shape = *face.Shape();
    shape.style.outlineColor = Darker(rgba);
    face.SetShape(std::move(shape));
    face.SetRaycastTarget(true);
    SceneObject& object = face.Object();
    Button& button = object.AddComponent<Button>();
    Text& text = MakeText(object, "Label", {size.x / 2, size.y / 2 + 2}, {size.x - 32, size.y - 24}, 48,
                          FontWeight::Bold, kWhite);
    text.SetText(label);
    text.SetBestFit(32, 48);
    TextStyle style = text.Style();
    style.shadowColor = Darker(rgba, 0.45f).WithAlpha(0.5f);
    style.shadowOffset = {0, -3};
    text.SetStyle(style);
    ObjectRef target = object;
    Engine& engine = page.engine;
    SoundManager* sounds = page.sounds;
    page.subscriptions.push_back(
        button.OnClick().Subscribe([&engine, target, sounds, onClick = std::move(onClick)] {
            if (SceneObject* pressed = target.Get()) {
                engine.Tweens().KillTweensOf(*pressed);
                pressed->SetLocalScale({1, 1, 1});
                engine.Tweens().PunchScale(*pressed, {0.12f, 0.12f, 0}, 0.18f, 1, 0);
            }
            if (sounds != nullptr) {
                sounds->Play(SoundTypes::SoundType::UpgradePop, 1.f, false);
            }
            onClick();
        }));
    return button;
}

}  // namespace hb
