#pragma once

#include <optional>

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/ScrollAxis.h"
#include "engine/ui/ScrollMotion.h"

namespace hb::engine {

/// Scrolls a content object inside a viewport (its own object unless set), horizontally,
/// vertically or both: dragged by a finger or the mouse, coasting on after a fling and slowing
/// down, springing back from elastic edges, and moved by the wheel. The content must be a child
/// of the viewport; put a ClipMask and a raycast-target graphic on the viewport, so that the
/// content is cut at its edges and a drag between the items scrolls too.
///
/// A drag that starts on a button in the list scrolls it: once the pointer passes the drag
/// threshold the button is released and does not click. Positions are offsets in canvas units
/// from the start: x how far the content has moved left, y how far it has moved up.
class ScrollView : public Cloneable<ScrollView>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    SceneObject* Content() const { return content_.Get(); }
    void SetContent(SceneObject& content) { content_ = ObjectRef(content); }
    /// The visible area; its own object when not set.
    SceneObject& Viewport() const;
    void SetViewport(SceneObject& viewport) { viewport_ = ObjectRef(viewport); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    void SetDirections(bool horizontal, bool vertical);
    ScrollMotion& Motion() { return motion_; }
    /// Canvas units one wheel notch scrolls.
    float WheelStep() const { return wheelStep_; }
    void SetWheelStep(float units) { wheelStep_ = units; }

    /// How far the content has scrolled from its start.
    Vec2 Offset() const;
    /// Moves the content there and stops it.
    void SetOffset(Vec2 offset);
    /// The offset at the end: how much longer the content is than the viewport (at least 0).
    Vec2 MaxOffset() const;
    /// The offset as a share of MaxOffset, 0 at the start and 1 at the end (0 when it cannot scroll).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls so that `item` (below the content) starts at the viewport's start: its left edge
    /// at the left, its top at the top, as far as the content allows. Stops the motion.
    void ScrollTo(const SceneObject& item);
    /// Units per second along each axis.
    Vec2 Velocity() const { return {axes_[0].Velocity(), axes_[1].Velocity()}; }
    bool IsDragging() const { return dragPointer_.has_value(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void LateUpdate() override;
    /// Forgets a drag in progress: its end will not come.
    void OnDisable() override { dragPointer_.reset(); }

private:
    /// The viewport's and the content's bounds, in the viewport's space.
    struct Geometry {
        Rect view;
        Rect content;
        Vec2 Offset() const;
        Vec2 MaxOffset() const;
    };

    Geometry Measure() const;
    /// Moves the content so that it sits at `offset` (axes that do not scroll stay).
    void MoveContentTo(Vec2 offset);
    bool IsDragButton(const PointerEventData& eventData) const;

    ObjectRef content_;
    ObjectRef viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMotion motion_;
    float wheelStep_ = 60;
    ScrollAxis axes_[2];
    std::optional<int> dragPointer_;  // the pointer that drags, while one does
    Vec2 dragStartPointer_;           // in the viewport's space
    Vec2 dragStartOffset_;
};

}  // namespace hb::engine
