#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Cloneable.h"
#include "engine/layout/LayoutController.h"

namespace hb::engine {

/// Sizes its own UI object to its preferred size (LayoutMeasure) along the axes it fits: a
/// label to its text, a list's content to its layout's children. Meant for an object whose
/// parent has no layout; the other axis is left alone.
class SizeFitter : public Cloneable<SizeFitter, LayoutController> {
public:
    enum class Fit : std::uint8_t { Unconstrained, Preferred };

    SizeFitter() = default;
    SizeFitter(Fit width, Fit height) : fit_{width, height} {}

    Fit FitAlong(int axis) const { return fit_[axis]; }
    void SetFit(Fit width, Fit height) { ChangeSetting(fit_, {width, height}); }

    void ApplyOwnSize(int axis) override;

private:
    std::array<Fit, 2> fit_ = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace hb::engine
