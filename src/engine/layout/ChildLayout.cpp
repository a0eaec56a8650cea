/*
 * Supplies the steps shared by layouts that place children: listing those that take part, finding
 * the room inside the padding, and turning an edge offset into an anchored position. Axis 0 is
 * horizontal; any other value is treated as vertical.
 */
#include "engine/layout/ChildLayout.h"

#include "engine/core/SceneObject.h"

namespace hb::engine {

const std::vector<SceneObject*>& ChildLayout::Children() const {
    children_.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (SceneObject& child = Object().Child(i); child.ActiveInHierarchy() && child.IsUi()) {
            children_.push_back(&child);
        }
    }
    return children_;
}

float ChildLayout::InnerSize(int axis) const {
    const Vec2 size = Object().Layout().Size();
    return (axis == 0 ? size.x : size.y) - PaddingTotal(axis);
}

float ChildLayout::AlignmentAlong(int axis) const {
    const Vec2 fractions = AlignmentFractions(alignment_);
    return axis == 0 ? fractions.x : fractions.y;
}

void ChildLayout::Place(SceneObject& child, int axis, float offset, float size) const {
    RectTransform& rect = child.Layout();
    rect.SetSizeAlong(axis, size);
    const Rect box = Object().Layout().LocalRect();
    const Vec2 pivot = rect.Pivot();
    // Starts from the present position so that the other axis keeps its value.
    Vec2 position = rect.AnchoredPosition();
    if (axis == 0) {
        const float anchor = rect.AnchorMin().x + (rect.AnchorMax().x - rect.AnchorMin().x) * pivot.x;
        // In a box 200 wide, a child of size 40 at offset 10, with anchors and pivot at 0.5, gets
        // 10 + 20 - 100 = -70.
        position.x = offset + pivot.x * size - box.width * anchor;
    } else {
        // y up: the top edge lies `offset` below the box's top.
        const float anchor = rect.AnchorMin().y + (rect.AnchorMax().y - rect.AnchorMin().y) * pivot.y;
        position.y = box.height - offset - (1 - pivot.y) * size - box.height * anchor;
    }
    rect.SetAnchoredPosition(position);
}

}  // namespace hb::engine
