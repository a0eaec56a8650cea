/*
 * Hooks the click of the button on its own object at Awake. Without a button nothing is hooked;
 * without a sound manager clicks stay silent.
 */
#include "views/elements/ButtonSound.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace hb {

void ButtonSound::Awake() {
    if (engine::Button* button = Object().GetComponent<engine::Button>()) {
        _click = button->OnClick().Subscribe([this] {
            if (m_soundManager != nullptr) {
                m_soundManager->Play(SoundTypes::SoundType::UpgradePop, 1.f, false);
            }
        });
    }
}

}  // namespace hb
