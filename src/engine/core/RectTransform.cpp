#include "engine/core/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

namespace {

Vec2 Lerp(Vec2 from, Vec2 to, Vec2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}
Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Vec2 RectTransform::OffsetMin() const { return anchoredPosition - Times(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition + Times(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 keep = OffsetMax();
    sizeDelta = keep - offset;
    anchoredPosition = offset + Times(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 keep = OffsetMin();
    sizeDelta = offset - keep;
    anchoredPosition = keep + Times(sizeDelta, pivot);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    anchoredPosition = {};
    sizeDelta = {};
}

Vec2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return Times({parent.width, parent.height}, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = owner_->Parent();
    if (parent != nullptr && parent->IsUi()) {
        return parent->GetRectTransform()->LocalRect();
    }
    return owner_->GetEngine().Canvas().CanvasRect();
}

Vec2 RectTransform::PivotInParent() const {
    const Rect parent = ParentRect();
    const Vec2 reference = Times({parent.width, parent.height}, Lerp(anchorMin, anchorMax, pivot));
    return Vec2{parent.x, parent.y} + reference + anchoredPosition;
}

Affine2 RectTransform::LocalToParent() const {
    return Affine2::TRS(PivotInParent(), owner_->LocalRotation(), owner_->LocalScale().XY());
}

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
