#pragma once

#include "engine/core/TextureRegistry.h"

namespace hb {

/// Small textures the effects draw with, made in code and registered once by name.
class EffectTextures {
public:
    static constexpr const char* kSparkleName = "effects-sparkle";

    /// A white four-pointed star with a soft glow (sparkles, tinted by the particles), 64
    /// pixels wide.
    static int Sparkle(engine::TextureRegistry& textures);
};

}  // namespace hb
