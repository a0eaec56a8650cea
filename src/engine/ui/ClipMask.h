#pragma once

#include "engine/core/Cloneable.h"

namespace hb::engine {

/// Clips its UI object and everything below it to the object's rectangle (its bounds in the
/// window): drawing outside it is cut away, and pointers reach the objects below it only inside
/// it, so a card scrolled out of a list takes no tap. Masks inside masks clip to what they share.
class ClipMask : public Cloneable<ClipMask> {
public:
    bool ClipsSubtree() const override { return true; }
};

}  // namespace hb::engine
