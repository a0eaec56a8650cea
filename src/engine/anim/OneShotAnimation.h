#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// Plays named clips once: each update samples the playing clip at its normalized time
/// (0..1); at the end it samples 1, stops and calls onFinished. Playing a clip again restarts it.
class OneShotAnimation : public Cloneable<OneShotAnimation> {
public:
    struct Clip {
        std::string name;
        float lengthSec = 0;
        std::function<void(float)> sample;
    };

    void AddClip(std::string name, float lengthSec, std::function<void(float)> sample);
    /// Starts the clip (samples 0 at once); false, with a warning, for an unknown name.
    bool Play(std::string_view name);
    /// Starts the first clip; false when there is none.
    bool Play();
    /// Stops where it is, without onFinished.
    void Stop() { playing_ = -1; }
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const { return playing_ >= 0 && clips_[playing_].name == name; }

    /// Plays the first clip whenever the object is enabled.
    bool playOnEnable = false;
    std::function<void(const std::string&)> onFinished;

protected:
    void OnEnable() override;
    void Update(float dtSec) override;

private:
    void Sample(float position);

    std::vector<Clip> clips_;
    int playing_ = -1;
    float timeSec_ = 0;
};

}  // namespace hb::engine
