#pragma once

#include "settings/AudioClip.h"

namespace hb {

/// One channel of the audio backend: plays one clip at a time.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    virtual void Play(const AudioClip& clip, float volume, float pitch) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace hb
