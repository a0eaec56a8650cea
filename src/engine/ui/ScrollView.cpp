/*
 * Scrolls content inside a viewport by moving the content's anchored position. That position is
 * the truth: Measure derives the offset and its limit from the current layout, while the two
 * ScrollAxis objects add the motion. Pointer drags go through OnBeginDrag, OnDrag and OnEndDrag;
 * while no drag is on, LateUpdate coasts or springs back with the speed the drag left. Both paths,
 * and the wheel and the setters, end in MoveContentTo, which leaves an axis that does not scroll
 * where it is.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/events/PointerEventData.h"

namespace hb::engine {

namespace {

float Along(Vec2 value, int axis) { return axis == 0 ? value.x : value.y; }

}  // namespace

SceneObject& ScrollView::Viewport() const {
    SceneObject* viewport = viewport_.Get();
    return viewport != nullptr ? *viewport : Object();
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Vec2 ScrollView::Geometry::Offset() const {
    // Y points up, so the vertical start is the top edge. A view from 0 to 100 and content from
    // -180 to 120 give an offset of 120 - 100 = 20.
    return {view.x - content.x, (content.y + content.height) - (view.y + view.height)};
}

Vec2 ScrollView::Geometry::MaxOffset() const {
    return {std::max(0.f, content.width - view.width), std::max(0.f, content.height - view.height)};
}

ScrollView::Geometry ScrollView::Measure() const {
    const SceneObject& viewport = Viewport();
    const SceneObject* content = content_.Get();
    if (content == nullptr || !viewport.IsUi() || !content->IsUi()) {
        return {};
    }
    // Takes the content through world space into the viewport's, so both rectangles can be
    // compared directly.
    const Affine2 contentToView = viewport.LocalToWorld().Inverse() * content->LocalToWorld();
    return {viewport.Layout().LocalRect(), contentToView.ApplyBounds(content->Layout().LocalRect())};
}

Vec2 ScrollView::Offset() const { return Measure().Offset(); }

Vec2 ScrollView::MaxOffset() const { return Measure().MaxOffset(); }

void ScrollView::MoveContentTo(Vec2 offset) {
    SceneObject* content = content_.Get();
    if (content == nullptr || !content->IsUi()) {
        return;
    }
    // Shifts by the difference from the measured offset, so the content's anchors and pivot need
    // not be known here.
    const Vec2 now = Offset();
    const Vec2 move{horizontal_ ? offset.x - now.x : 0, vertical_ ? offset.y - now.y : 0};
    RectTransform& rect = content->Layout();
    // Scrolling on moves the content left and up.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{-move.x, move.y});
}

// Accepts offsets outside the limits; callers that want to stay inside clamp first.
void ScrollView::SetOffset(Vec2 offset) {
    MoveContentTo(offset);
    // Measured again rather than taken from the argument, because an axis that does not scroll has
    // ignored the request.
    const Vec2 now = Offset();
    axes_[0].JumpTo(now.x);
    axes_[1].JumpTo(now.y);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Geometry geometry = Measure();
    const Vec2 offset = geometry.Offset();
    const Vec2 max = geometry.MaxOffset();
    // Content no longer than the view has a limit of 0, which must not be divided by.
    return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? offset.y / max.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 max = MaxOffset();
    SetOffset({position.x * max.x, position.y * max.y});
}

void ScrollView::ScrollTo(const SceneObject& item) {
    const SceneObject* content = content_.Get();
    // An item outside the content would not move with it, so no offset could bring it to the
    // start.
    if (content == nullptr || !item.IsUi() || !content->IsSelfOrAncestorOf(item)) {
        return;
    }
    const Geometry geometry = Measure();
    const Affine2 itemToView = Viewport().LocalToWorld().Inverse() * item.LocalToWorld();
    const Rect bounds = itemToView.ApplyBounds(item.Layout().LocalRect());
    const Vec2 max = geometry.MaxOffset();
    const Vec2 offset = geometry.Offset();
    // How far the item's start lies past the viewport's start, added to where the content is.
    const Vec2 wanted{offset.x + (bounds.x - geometry.view.x),
                      offset.y + (geometry.view.y + geometry.view.height) - (bounds.y + bounds.height)};
    // With 300 units of content in a view of 100, an item starting at 250 is wanted at 250 but
    // stops at 200, so no gap opens after the end. This holds for free edges too.
    SetOffset({std::clamp(wanted.x, 0.f, max.x), std::clamp(wanted.y, 0.f, max.y)});
}

bool ScrollView::IsDragButton(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && IsActiveAndEnabled();
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (IsDragButton(eventData)) {
        axes_[0].JumpTo(axes_[0].Offset());  // a finger down catches a coasting list
        axes_[1].JumpTo(axes_[1].Offset());
    }
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    // While one pointer drags, a second one is ignored and cannot take over.
    if (!IsDragButton(eventData) || dragPointer_.has_value()) {
        return;
    }
    dragPointer_ = eventData.pointerId;
    // The pointer is kept in the viewport's space, which stays put while the content moves under
    // the finger.
    dragStartPointer_ = Viewport().Layout().WindowToLocal(eventData.position);
    // The starting offset is kept for the whole drag. The axes take it over as well, so the first
    // speed is measured from where the content really is.
    dragStartOffset_ = Offset();
    axes_[0].JumpTo(dragStartOffset_.x);
    axes_[1].JumpTo(dragStartOffset_.y);
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    // An empty optional equals no id, so this also turns away moves when no drag is on.
    if (dragPointer_ != eventData.pointerId) {
        return;
    }
    const Geometry geometry = Measure();
    const Vec2 moved = Viewport().Layout().WindowToLocal(eventData.position) - dragStartPointer_;
    // Worked out from the start of the drag, not from the last event, so the resistance at an edge
    // is not applied on top of itself. A finger 30 to the right lowers x by 30; 30 upwards raises
    // y by 30.
    const Vec2 raw{dragStartOffset_.x - moved.x, dragStartOffset_.y + moved.y};
    const Vec2 max = geometry.MaxOffset();
    const Vec2 viewSize{geometry.view.width, geometry.view.height};
    const float dtSec = GetEngine().Time().unscaledDeltaTime;
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            axes_[axis].Drag(Along(raw, axis), Along(max, axis), Along(viewSize, axis), dtSec, motion_);
        }
    }
    MoveContentTo({axes_[0].Offset(), axes_[1].Offset()});
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
    // The speed is left in the axes for LateUpdate to coast on.
    if (dragPointer_ == eventData.pointerId) {
        dragPointer_.reset();
    }
}

void ScrollView::OnScroll(PointerEventData& eventData) {
    const Vec2 wheel = eventData.scrollDelta;
    // The wheel's up scrolls towards the start; a sideways-only view takes it as left.
    Vec2 move{wheel.x, -wheel.y};
    if (!vertical_ && wheel.x == 0) {
        move.x = -wheel.y;
    }
    const Vec2 max = MaxOffset();
    Vec2 target = Offset() + move * wheelStep_;
    // The wheel has no release to spring back from, so elastic edges stop it just as clamped ones
    // do.
    if (motion_.edges != ScrollMotion::Edges::Free) {
        target = {std::clamp(target.x, 0.f, max.x), std::clamp(target.y, 0.f, max.y)};
    }
    SetOffset(target);
}

void ScrollView::LateUpdate() {
    if (content_.Get() == nullptr || IsDragging()) {
        return;
    }
    const Geometry geometry = Measure();
    const Vec2 offset = geometry.Offset();
    const Vec2 max = geometry.MaxOffset();
    const float dtSec = GetEngine().Time().unscaledDeltaTime;
    bool moves = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            // Something else may have moved or resized the content since the last frame; taking
            // the measured offset keeps that change without losing the speed.
            axes_[axis].Follow(Along(offset, axis));
            axes_[axis].Coast(dtSec, Along(max, axis), motion_);
            // An exact comparison is enough, since an axis at rest inside its limits adds a speed
            // of zero and returns the same offset.
            moves = moves || axes_[axis].Offset() != Along(offset, axis);
        }
    }
    if (moves) {  // at rest the content is left alone, so nothing below it is recomputed
        MoveContentTo({axes_[0].Offset(), axes_[1].Offset()});
    }
}

void ScrollView::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

}  // namespace hb::engine
