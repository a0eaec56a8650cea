#pragma once

#include "engine/core/Cloneable.h"

namespace hb::engine {

/// Sets the preferred width and/or height of its object by hand, over what its other
/// components would ask for (a card of a fixed height in a column). Negative: not set.
class SizeHint : public Cloneable<SizeHint> {
public:
    SizeHint() = default;
    SizeHint(float width, float height) : width_(width), height_(height) {}

    /// Whether it sets `axis` (0: width, 1: height), and to what.
    bool Sets(int axis) const { return Along(axis) >= 0; }
    float Along(int axis) const { return axis == 0 ? width_ : height_; }
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);

private:
    float width_ = -1;
    float height_ = -1;
};

}  // namespace hb::engine
