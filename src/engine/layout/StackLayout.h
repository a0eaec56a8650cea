#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Cloneable.h"
#include "engine/layout/ChildLayout.h"

namespace hb::engine {

/// Lays the active children out one after another, left to right (a row) or top to bottom (a
/// column), `Spacing()` apart. Along each axis it either leaves a child's size alone or, when
/// it controls that axis, gives the child its preferred size; with expand on, a controlled axis
/// also shares out the free room (along the row or column) or fills the width across it.
class StackLayout : public Cloneable<StackLayout, ChildLayout> {
public:
    enum class Direction : std::uint8_t { Row, Column };

    explicit StackLayout(Direction direction = Direction::Column) : direction_(direction) {}

    Direction GetDirection() const { return direction_; }
    /// Canvas units between neighbours.
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { ChangeSetting(spacing_, spacing); }
    /// Whether it sets the children's width (axis 0) or height (axis 1), and whether it expands them.
    bool ControlsChildSize(int axis) const { return controlSize_[axis]; }
    void SetControlChildSize(bool width, bool height) { ChangeSetting(controlSize_, {width, height}); }
    bool ExpandsChildren(int axis) const { return expand_[axis]; }
    void SetExpandChildren(bool width, bool height) { ChangeSetting(expand_, {width, height}); }

    void ApplyChildren(int axis) override;

protected:
    float Measure(int axis) const override;

private:
    int MainAxis() const { return direction_ == Direction::Row ? 0 : 1; }
    /// A child's size along `axis` before any sharing out.
    float ChildSize(const SceneObject& child, int axis) const;

    Direction direction_;
    float spacing_ = 0;
    std::array<bool, 2> controlSize_ = {false, false};
    std::array<bool, 2> expand_ = {false, false};
};

}  // namespace hb::engine
