/*
 * Adds up child sizes along the stacking direction and takes the largest across it, then places
 * the children using the same ChildSize, so measuring and placing agree.
 */
#include "engine/layout/StackLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/layout/LayoutMeasure.h"

namespace hb::engine {

float StackLayout::ChildSize(const SceneObject& child, int axis) const {
    if (controlSize_[axis]) {
        return LayoutMeasure::Preferred(child, axis);
    }
    const Vec2 size = child.Layout().Size();
    return axis == 0 ? size.x : size.y;
}

float StackLayout::Measure(int axis) const {
    const auto& children = Children();
    float needed = 0;
    for (const SceneObject* child : children) {
        const float size = ChildSize(*child, axis);
        needed = axis == MainAxis() ? needed + size : std::max(needed, size);
    }
    if (axis == MainAxis() && !children.empty()) {
        // Spacing lies between neighbours, hence one less than the children; the empty check keeps
        // the unsigned size from wrapping.
        needed += spacing_ * static_cast<float>(children.size() - 1);
    }
    return needed + PaddingTotal(axis);
}

void StackLayout::ApplyChildren(int axis) {
    const float inner = InnerSize(axis);
    const bool expand = controlSize_[axis] && expand_[axis];
    if (axis != MainAxis()) {
        for (SceneObject* child : Children()) {
            const float size = expand ? inner : ChildSize(*child, axis);
            Place(*child, axis, PaddingStart(axis) + (inner - size) * AlignmentAlong(axis), size);
        }
        return;
    }
    // Measure adds the padding, so it is taken off again to compare with the inner size.
    const float needed = Measure(axis) - PaddingTotal(axis);
    const auto& children = Children();
    // Three children needing 240 in an inner size of 300 get 20 more each. When they need more
    // than there is, the share is 0 and they overflow.
    const float share =
        expand && !children.empty() ? std::max(0.f, inner - needed) / static_cast<float>(children.size()) : 0;
    const float used = needed + share * static_cast<float>(children.size());
    // Once the free room is shared out, used equals inner and the alignment has no effect.
    float offset = PaddingStart(axis) + (inner - used) * AlignmentAlong(axis);
    for (SceneObject* child : children) {
        const float size = ChildSize(*child, axis) + share;
        Place(*child, axis, offset, size);
        offset += size + spacing_;
    }
}

}  // namespace hb::engine
