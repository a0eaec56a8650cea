#pragma once

#include <functional>

namespace hb {

/// The game's master audio volume, 0..1. The audio backend installs a sink at start-up;
/// without one the value is only kept.
class MasterVolume {
public:
    static void Set(float volume) {
        Value() = volume;
        if (Sink()) {
            Sink()(volume);
        }
    }
    static float Get() { return Value(); }
    static void SetSink(std::function<void(float)> sink) { Sink() = std::move(sink); }

private:
    static float& Value() {
        static float volume = 1;
        return volume;
    }
    static std::function<void(float)>& Sink() {
        static std::function<void(float)> sink;
        return sink;
    }
};

}  // namespace hb
