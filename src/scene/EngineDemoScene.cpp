#include "scene/EngineDemoScene.h"

#include <string>

#include "engine/IconLoader.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/ui/Button.h"

namespace hb {

using namespace engine;

namespace {

constexpr Color kInk{0.30f, 0.13f, 0.22f, 1};

RectTransform& Place(SceneObject& object, Vec2 centre, Vec2 size) {
    RectTransform& rect = object.Layout();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

EngineDemoScene::EngineDemoScene(Engine& engine, SoundManager* sounds) : engine_(engine), sounds_(sounds) {
    IconLoader::SetFolders(engine.Textures(), IconLoader::ProceduralIcons(96), {});
    const int heartIcon = IconLoader::LoadIcon("heart");  // paints the folder into the registry
    Scene& scene = engine.GetScene();
    SceneObject& canvas = scene.CreateUiObject("Canvas");
    canvas.Layout().Stretch();
    eventSystem_.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
    engine.SetEventProcessor([this] { eventSystem_.Update(engine_); });

    Text& title = MakeText(canvas, "Title", {540, 1760}, {1000, 120}, 72);
    title.SetRichText(true);
    title.SetText("Heartbloom <color=#E8476A>engine</color> demo");

    SceneObject& ring = scene.CreateUiObject("FillRing", &canvas);
    Place(ring, kFillCentre, {kFillSize, kFillSize});
    Image& ringImage = ring.AddComponent<Image>();
    ringImage.SetColor(Color::FromRgba(kRingRgba));
    ringImage.SetShape(VectorShape::Circle({1, 1, 1, 1}));
    SceneObject& fillObject = scene.CreateUiObject("Fill", &ring);
    fillObject.Layout().Stretch();
    Image& fill = fillObject.AddComponent<Image>();
    fill.SetColor(Color::FromRgba(kFillRgba));
    fill.SetShape(VectorShape::Circle({1, 1, 1, 1}));
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    fill.SetFillAmount(0.25f);
    fill_ = &fill;
    engine.Tweens()
        .Float([this] { return fill_ ? fill_->FillAmount() : 0.f; },
               [this](float amount) {
                   if (fill_) {
                       fill_->SetFillAmount(amount);
                   }
               },
               1.f, 2.f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetTarget(fillObject);

    SceneObject& heart = scene.CreateUiObject("Heart", &canvas);
    Place(heart, {540, 760}, {220, 220});
    Image& heartImage = heart.AddComponent<Image>();
    heartImage.SetSprite("heart");
    heart_ = heart;
    StartPulse();

    SceneObject& burstObject = scene.CreateUiObject("Burst", &canvas);
    Place(burstObject, {540, 760}, {10, 10});
    ParticleSystem& burst = burstObject.AddComponent<ParticleSystem>();
    burst.main.startLifetime = 1.2f;
    burst.main.startSpeed = 520;
    burst.main.startSize = 44;
    burst.main.startColor = Color::FromRgba(0xFF7FA8FF);
    burst.main.gravity = {0, -700, 0};
    burst.main.maxParticles = 160;
    burst.shape.radius = 40;
    burst.textureId = heartIcon;
    burst_ = &burst;
    Burst();

    counter_ = &MakeText(canvas, "Counter", {540, 480}, {800, 80}, 48);
    counter_->SetText("Clicks: 0");

    MakeButton(canvas, "Burst", kBurstButtonCentre, kBurstButtonRgba, [this] {
        Burst();
        Count();
    });
    MakeButton(canvas, "Pulse", {540, kBurstButtonCentre.y}, 0x8CBFF2FF, [this] {
        if (pulse_.IsActive()) {
            pulse_.Kill();
            if (heart_) {
                heart_->SetLocalScale({1, 1, 1});
            }
        } else {
            StartPulse();
        }
        Count();
    });
    MakeButton(canvas, "Reset", {840, kBurstButtonCentre.y}, 0xB2D98CFF, [this] {
        clicks_ = 0;
        if (counter_) {
            counter_->SetText("Clicks: 0");
        }
    });
}

EngineDemoScene::~EngineDemoScene() {
    engine_.SetEventProcessor(nullptr);
    IconLoader::Reset();  // its folders point into this engine's texture registry
}

SceneObject& EngineDemoScene::MakeButton(SceneObject& canvas, const char* label, Vec2 centre, unsigned rgba,
                                         std::function<void()> onClick) {
    SceneObject& object = engine_.GetScene().CreateUiObject(std::string(label) + "Button", &canvas);
    Place(object, centre, kButtonSize);
    object.AddComponent<Image>().SetColor(Color::FromRgba(rgba));
    Button& button = object.AddComponent<Button>();
    subscriptions_.push_back(button.OnClick().Subscribe([this, onClick = std::move(onClick)] {
        if (sounds_ != nullptr) {
            sounds_->Play(SoundTypes::SoundType::UpgradePop, 1.f, false);
        }
        onClick();
    }));
    Text& text = MakeText(object, "Label", {kButtonSize.x / 2, kButtonSize.y / 2}, {200, 80}, 44);
    text.SetText(label);
    text.SetRaycastTarget(false);
    return object;
}

Text& EngineDemoScene::MakeText(SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                                float fontSize) {
    SceneObject& object = engine_.GetScene().CreateUiObject(name, &parent);
    Place(object, centre, size);
    Text& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(kInk);
    text.SetAlignment(TextAlign::Center);
    return text;
}

void EngineDemoScene::Burst() {
    if (burst_) {
        burst_->Emit(40);
    }
}

void EngineDemoScene::StartPulse() {
    SceneObject* heart = heart_.Get();
    if (heart == nullptr) {
        return;
    }
    pulse_ = engine_.Tweens()
                 .Float([this] { return heart_ ? heart_->LocalScale().x : 1.f; },
                        [this](float scale) {
                            if (heart_) {
                                heart_->SetLocalScale({scale, scale, 1});
                            }
                        },
                        1.15f, 0.5f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutBounce)
                 .SetTarget(*heart);
}

void EngineDemoScene::Count() {
    ++clicks_;
    if (counter_) {
        counter_->SetText("Clicks: " + std::to_string(clicks_));
    }
}

}  // namespace hb
