#pragma once

#include <array>

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Affine2.h"

namespace hb::engine {

class SceneObject;

/// The rectangle of a UI object, in canvas units (the reference canvas is 1080x1920, y up,
/// (0,0) at the bottom left; see CanvasScaler).
///
/// Anchors are fractions of the parent's rectangle ((0,0) its bottom left, (1,1) its top
/// right); the parent of a root UI object is the whole canvas. With both anchors equal the
/// rectangle has the size `SizeDelta()` and its pivot sits `AnchoredPosition()` away from the
/// anchor point; with anchors apart the rectangle stretches with the parent and the size delta
/// is how much larger it is than the anchored area. The pivot is the fixed point of the
/// rectangle ((0.5,0.5) its centre) about which it scales and rotates. The object's local scale
/// and rotation (SceneObject) apply about the pivot.
///
/// Everything derived (size, rectangles, transforms) is cached by the owner and recomputed only
/// after a setter here or on the object changed something it depends on.
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner_(&owner) {}

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// Lower-left corner relative to the lower-left anchor.
    Vec2 OffsetMin() const;
    /// Upper-right corner relative to the upper-right anchor.
    Vec2 OffsetMax() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vec2 offset);
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vec2 offset);
    /// Fills the parent: anchors (0,0)-(1,1), both offsets zero.
    void Stretch();

    /// Size in the object's own (unscaled) units.
    Vec2 Size() const;
    /// Sets the size along one axis (0: x, 1: y), whatever the anchors.
    void SetSizeAlong(int axis, float size);
    /// The rectangle in the object's local space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The parent's LocalRect, or the canvas rectangle for a root.
    Rect ParentRect() const;
    /// Where the pivot sits in the parent's local space.
    Vec2 PivotInParent() const;
    /// Local space -> parent local space (or canvas space for a root).
    Affine2 LocalToParent() const;
    /// Local space -> canvas space.
    Affine2 LocalToCanvas() const;
    /// Corners in canvas space: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> CanvasCorners() const;
    /// Bounds in canvas space.
    Rect CanvasRect() const;
    /// Bounds in window pixels (y down).
    Rect WindowRect() const;
    /// Whether a window pixel falls inside the (possibly rotated) rectangle.
    bool ContainsWindowPoint(Vec2 windowPx) const;
    /// A window pixel in the object's local space.
    Vec2 WindowToLocal(Vec2 windowPx) const;
    /// Local space -> window pixels.
    Affine2 LocalToWindow() const;

private:
    friend class SceneObject;

    /// The rectangle in local space for a parent rectangle `parent` (what the owner caches).
    Rect ComputeLocalRect(Rect parent) const;
    /// The pivot in the parent's space for a parent rectangle `parent`.
    Vec2 ComputePivotInParent(Rect parent) const;
    void Changed();

    SceneObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace hb::engine
