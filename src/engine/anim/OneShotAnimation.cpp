/*
 * Runs at most one clip at a time, tracked by its index in the clip list, with -1 for none. Play
 * rewinds and samples the start, then updates advance the time until the clip ends. Samplers and
 * the finish callback run through SafeCall.
 */
#include "engine/anim/OneShotAnimation.h"

#include <algorithm>

#include "core/log/Logger.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void OneShotAnimation::AddClip(std::string name, float lengthSec, std::function<void(float)> sample) {
    clips_.push_back({std::move(name), lengthSec, std::move(sample)});
}

bool OneShotAnimation::Play(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) {
            // The index must be set before sampling, because Sample looks up the clip through it.
            playing_ = static_cast<int>(i);
            timeSec_ = 0;
            Sample(0);
            return true;
        }
    }
    Logger::Warning("[Animation] No clip '" + std::string(name) + "'");
    return false;
}

bool OneShotAnimation::Play() { return !clips_.empty() && Play(clips_.front().name); }

void OneShotAnimation::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void OneShotAnimation::Update(float dtSec) {
    if (playing_ < 0) {
        return;
    }
    timeSec_ += dtSec;
    const Clip& clip = clips_[playing_];
    // A clip without a positive length goes straight to 1 and finishes on its first update.
    const float position = clip.lengthSec > 0 ? std::min(timeSec_ / clip.lengthSec, 1.f) : 1.f;
    Sample(position);
    // The sampler may have stopped playback or switched clips, in which case this clip no longer
    // finishes.
    if (position >= 1 && playing_ >= 0 && &clips_[playing_] == &clip) {
        // Cleared before the callback, so a clip started from onFinished keeps playing.
        playing_ = -1;
        if (onFinished) {
            SafeCall("Animation onFinished", Object().Name(), [&] { onFinished(clip.name); });
        }
    }
}

void OneShotAnimation::Sample(float position) {
    const Clip& clip = clips_[playing_];
    if (clip.sample) {
        SafeCall("Animation clip", Object().Name(), [&] { clip.sample(position); });
    }
}

}  // namespace hb::engine
