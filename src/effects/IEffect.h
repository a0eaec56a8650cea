#pragma once

#include <functional>

namespace hb {

/// A visual effect that plays once and tells when it is over.
class IEffect {
public:
    virtual ~IEffect() = default;
    /// Starts the effect; `onDone` (may be empty) runs once when it ends.
    virtual void Play(std::function<void()> onDone) = 0;
};

}  // namespace hb
