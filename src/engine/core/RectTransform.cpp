/*
 * Computes where a UI rectangle lies from its anchors, pivot, position and size delta. The setters
 * store a value and tell the owner only when it differs; the owner keeps the derived rectangle and
 * transform, which the getters read back through UpToDate. Canvas and window results are then
 * built by chaining transforms onto the local rectangle.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SetIfChanged.h"

namespace hb::engine {

namespace {

Vec2 Lerp(Vec2 from, Vec2 to, Vec2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}
Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::Changed() { owner_->MarkTransformChanged(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const bool minChanged = SetIfChanged(anchorMin_, min);
    // SetIfChanged must stay left of the ||, or a changed minimum would short-circuit the test and
    // the new maximum would not be stored.
    if (SetIfChanged(anchorMax_, max) || minChanged) {
        Changed();
    }
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (SetIfChanged(pivot_, pivot)) {
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (SetIfChanged(anchoredPosition_, position)) {
        Changed();
    }
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (SetIfChanged(sizeDelta_, sizeDelta)) {
        Changed();
    }
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - Times(sizeDelta_, pivot_); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + Times(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner is read before SetSizeDelta alters what OffsetMax returns. On one axis
    // with pivot 0.5, position 0 and size delta 100, an offset of -80 gives size 130 and position
    // -15, which leaves OffsetMax at 50.
    const Vec2 keep = OffsetMax();
    const Vec2 size = keep - offset;
    SetSizeDelta(size);
    SetAnchoredPosition(offset + Times(size, pivot_));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 keep = OffsetMin();
    const Vec2 size = offset - keep;
    SetSizeDelta(size);
    SetAnchoredPosition(keep + Times(size, pivot_));
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({});
    SetSizeDelta({});
}

Vec2 RectTransform::Size() const {
    const Rect local = LocalRect();
    return {local.width, local.height};
}

void RectTransform::SetSizeAlong(int axis, float size) {
    const Rect parent = ParentRect();
    Vec2 delta = sizeDelta_;
    if (axis == 0) {
        // ComputeLocalRect solved for the size delta: a parent 400 wide with anchors 0 and 1 and a
        // wanted size of 300 gives -100. With anchors apart, the size still follows later changes
        // of the parent.
        delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const { return owner_->UpToDate().localRect_; }

Rect RectTransform::ComputeLocalRect(Rect parent) const {
    const Vec2 size = Times({parent.width, parent.height}, anchorMax_ - anchorMin_) + sizeDelta_;
    // Local space has its origin at the pivot, so a 200x100 rectangle with pivot (0.5, 0) starts
    // at (-100, 0).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = owner_->Parent();
    // A parent that is not a UI object counts as no parent, and the canvas rectangle takes its
    // place.
    if (parent != nullptr && parent->IsUi()) {
        return parent->GetRectTransform()->LocalRect();
    }
    return owner_->GetEngine().Canvas().CanvasRect();
}

Vec2 RectTransform::PivotInParent() const {
    // The pivot is the local origin, so the translation of the transform is the pivot's position
    // whatever the scale or rotation.
    const Affine2& toParent = owner_->UpToDate().localToParent_;
    return {toParent.tx, toParent.ty};
}

Vec2 RectTransform::ComputePivotInParent(Rect parent) const {
    // The reference point lies between the anchors at the pivot's fraction: parent width 400,
    // anchors 0.25 and 0.75 and pivot 0.5 give 200. The parent's corner is added below because its
    // space starts at its own pivot, not at its corner.
    const Vec2 reference = Times({parent.width, parent.height}, Lerp(anchorMin_, anchorMax_, pivot_));
    return Vec2{parent.x, parent.y} + reference + anchoredPosition_;
}

Affine2 RectTransform::LocalToParent() const { return owner_->LocalToParent(); }

Affine2 RectTransform::LocalToCanvas() const { return owner_->LocalToWorld(); }

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Affine2 toCanvas = LocalToCanvas();
    const Rect local = LocalRect();
    return {toCanvas.Apply({local.x, local.y}), toCanvas.Apply({local.x, local.y + local.height}),
            toCanvas.Apply({local.x + local.width, local.y + local.height}),
            toCanvas.Apply({local.x + local.width, local.y})};
}

Rect RectTransform::CanvasRect() const { return LocalToCanvas().ApplyBounds(LocalRect()); }

Rect RectTransform::WindowRect() const { return LocalToWindow().ApplyBounds(LocalRect()); }

bool RectTransform::ContainsWindowPoint(Vec2 windowPx) const {
    return LocalRect().Contains(WindowToLocal(windowPx));
}

Vec2 RectTransform::WindowToLocal(Vec2 windowPx) const { return LocalToWindow().Inverse().Apply(windowPx); }

Affine2 RectTransform::LocalToWindow() const {
    return owner_->GetEngine().Canvas().CanvasToWindowTransform() * LocalToCanvas();
}

}  // namespace hb::engine
