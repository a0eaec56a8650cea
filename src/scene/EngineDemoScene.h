#pragma once

#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerInputModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/SoundManager.h"

namespace hb {

/// A small scene that shows the engine at work: a title, a radial fill swept by a tween, a
/// pulsing heart with a particle burst, a click counter and three buttons ("Burst" emits
/// particles, "Pulse" toggles the heart's pulse, "Reset" clears the counter); a "List" button
/// in the top right corner opens and closes the scroll list page (DemoScrollPage). Lives as
/// long as the engine it is built into. With `sounds`, every button press plays a short pop.
class EngineDemoScene {
public:
    explicit EngineDemoScene(engine::Engine& engine, SoundManager* sounds = nullptr);
    ~EngineDemoScene();
    EngineDemoScene(const EngineDemoScene&) = delete;
    EngineDemoScene& operator=(const EngineDemoScene&) = delete;

    int Clicks() const { return clicks_; }

    /// Canvas places checked by the screenshot test.
    static constexpr Vec2 kFillCentre{540, 1170};
    static constexpr float kFillSize = 400;
    static constexpr Vec2 kBurstButtonCentre{240, 300};
    static constexpr Vec2 kButtonSize{270, 120};
    static constexpr Vec2 kListButtonCentre{930, 1850};
    static constexpr unsigned kBurstButtonRgba = 0xF28CB2FF;
    static constexpr unsigned kFillRgba = 0xE8476AFF;
    static constexpr unsigned kRingRgba = 0xF6D5DEFF;

private:
    engine::SceneObject& MakeButton(engine::SceneObject& canvas, const char* label, Vec2 centre,
                                    unsigned rgba, std::function<void()> onClick);
    engine::Text& MakeText(engine::SceneObject& parent, const char* name, Vec2 centre, Vec2 size,
                           float fontSize);
    void Burst();
    void StartPulse();
    void Count();

    engine::Engine& engine_;
    SoundManager* sounds_;
    engine::EventSystem eventSystem_;
    engine::PointerInputModule inputModule_{eventSystem_};
    engine::ComponentRef<engine::ParticleSystem> burst_;
    engine::ComponentRef<engine::Image> fill_;
    engine::ObjectRef heart_;
    engine::ComponentRef<engine::Text> counter_;
    engine::Tween pulse_;
    std::vector<Subscription> subscriptions_;
    int clicks_ = 0;
};

}  // namespace hb
