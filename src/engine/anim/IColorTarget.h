#pragma once

#include "core/math/Color.h"

namespace hb::engine {

/// An element whose colour tweens can change: images, texts, transparency groups. Colour and fade
/// tweens read the colour once when they start and then write it every frame; a fade changes only
/// the alpha. An element without a colour of its own (a transparency group) keeps only the alpha.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

}  // namespace hb::engine
