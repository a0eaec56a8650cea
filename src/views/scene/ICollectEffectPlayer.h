#pragma once

namespace hb {

namespace engine {
class SceneObject;
}

/// Flies a collected heart from a point of the scene to the soft balance.
class ICollectEffectPlayer {
public:
    virtual ~ICollectEffectPlayer() = default;

    /// One flight from `start`'s position; `value` is the amount collected.
    virtual void PlayForValue(const engine::SceneObject& start, double value) = 0;
};

}  // namespace hb
