#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

/// Recycles copies of templates (visual effects), filed by name: every idle copy waits,
/// inactive, under the pool's own object. Copies destroyed while idle are skipped.
class Pool : public Component {
public:
    /// Templates filled with 10 copies each when the pool wakes up; set when building the scene.
    std::vector<ObjectRef> poolSamples;

    /// Makes `count` copies of `sample`, named exactly like it, and pushes them.
    void Init(const SceneObject& sample, int count);
    /// Deactivates `object`, moves it under the pool's object and files it under its name.
    void Push(SceneObject& object);
    /// An idle copy filed under `sample`'s name, moved under `parent` and still inactive (the
    /// caller activates it); without one, a new copy of `sample` under `parent`, its active
    /// flag as the sample's.
    SceneObject& Get(const SceneObject& sample, SceneObject* parent);
    /// Idle copies filed under `name`.
    int IdleCount(const std::string& name) const;

protected:
    void Awake() override;

private:
    std::map<std::string, std::deque<ObjectRef>, std::less<>> pools_;
};

}  // namespace hb::engine
