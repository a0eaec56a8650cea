#pragma once

#include <vector>

#include "engine/layout/BoxAlignment.h"
#include "engine/layout/IPreferredSize.h"
#include "engine/layout/LayoutController.h"

namespace hb::engine {

class SceneObject;

/// The base of the layouts that place the active children of their UI object inside its
/// rectangle less the padding (StackLayout, GridLayout). Children are placed by their
/// rectangle's edges whatever their anchors and pivot; their scale and rotation are left alone.
/// Its own preferred size is what its children need, so layouts nest and a SizeFitter on the
/// same object can fit it to its children.
class ChildLayout : public LayoutController, public IPreferredSize {
public:
    /// Canvas units kept free inside each edge.
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        friend bool operator==(const Padding&, const Padding&) = default;
    };

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { ChangeSetting(padding_, padding); }
    /// Where the children sit when they take less room than there is.
    BoxAlignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(BoxAlignment alignment) { ChangeSetting(alignment_, alignment); }

    float PreferredWidth() const override { return preferred_[0]; }
    float PreferredHeight(float /*width*/) const override { return preferred_[1]; }
    void MeasureAxis(int axis) final { preferred_[axis] = Measure(axis); }

protected:
    ChildLayout() = default;
    ChildLayout(const ChildLayout& other)
        : LayoutController(other), padding_(other.padding_), alignment_(other.alignment_) {}

    /// What the children need along `axis`, padding included.
    virtual float Measure(int axis) const = 0;

    /// The active UI children, in order (a scratch list, valid until the next call).
    const std::vector<SceneObject*>& Children() const;
    /// Padding before (left or top) and in all along `axis`.
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    /// The object's size along `axis` less the padding.
    float InnerSize(int axis) const;
    /// How far across the free space along `axis` the children sit, 0..1.
    float AlignmentAlong(int axis) const;
    /// Gives `child` the size `size` along `axis` with its left (x) or top (y) edge `offset` in
    /// from this object's left or top edge.
    void Place(SceneObject& child, int axis, float offset, float size) const;

private:
    Padding padding_;
    BoxAlignment alignment_ = BoxAlignment::TopLeft;
    float preferred_[2] = {0, 0};
    mutable std::vector<SceneObject*> children_;
};

}  // namespace hb::engine
