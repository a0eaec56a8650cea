#pragma once

#include "effects/CharacterAnimController.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// Greets with its keeper's welcome action shortly after its object is shown.
class PlayWelcome : public engine::Cloneable<PlayWelcome> {
public:
    static constexpr float kDelaySec = 0.1f;

    /// Scene set-up: the keeper that greets.
    void SetController(CharacterAnimController& controller) { _controller = controller; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::ComponentRef<CharacterAnimController> _controller;
};

}  // namespace hb
