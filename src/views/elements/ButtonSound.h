#pragma once

#include "core/reactive/Subscription.h"
#include "engine/core/Component.h"
#include "engine/utils/DiContainer.h"
#include "settings/SoundManager.h"

namespace hb {

/// Plays a short pop whenever the button on its object is clicked, while the game has sound.
class ButtonSound : public engine::Component, public engine::IInjectable {
public:
    /// Takes the SoundManager when the container has one.
    void Inject(engine::DiContainer& container) override {
        m_soundManager = container.TryResolve<SoundManager>();
    }

protected:
    void Awake() override;

private:
    SoundManager* m_soundManager = nullptr;
    Subscription _click;
};

}  // namespace hb
