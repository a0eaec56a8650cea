/*
 * Adds motion and sound to the plain widgets of UiKit. Both helpers leave callbacks with the
 * engine that run after the call has returned, so these hold a reference to their target that they
 * test before use.
 */
#include "scene/DemoWidgets.h"

#include <string>

#include "engine/core/Scene.h"

namespace hb {

using namespace engine;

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
    Button& button = UiKit::MakeButton(parent, label, centre, size, rgba);
    SceneObject& object = button.Object();
    ObjectRef target = object;
    Engine& engine = page.engine;
    SoundManager* sounds = page.sounds;
    // The page's list keeps the subscription. The handler refers to the engine directly, so the
    // engine must outlive it.
    page.subscriptions.push_back(
        button.OnClick().Subscribe([&engine, target, sounds, onClick = std::move(onClick)] {
            if (SceneObject* pressed = target.Get()) {
                // A second tap during a punch would otherwise start from a swollen scale; ending
                // the old tween and resetting to 1 gives each punch the same rest size.
                engine.Tweens().KillTweensOf(*pressed);
                pressed->SetLocalScale({1, 1, 1});
                engine.Tweens().PunchScale(*pressed, {0.12f, 0.12f, 0}, 0.18f, 1, 0);
            }
            if (sounds != nullptr) {
                sounds->Play(SoundTypes::SoundType::UpgradePop, 1.f, false);
            }
            // Runs even if the button's object is gone, and must not be empty: calling an empty
            // std::function throws.
            onClick();
        }));
    return button;
}

}  // namespace hb
