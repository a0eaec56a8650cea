#pragma once

#include <cstdint>

#include "core/math/Vec2.h"
#include "engine/core/Component.h"
#include "engine/core/SetIfChanged.h"

namespace hb::engine {

/// The base of the components that size or place UI objects: layouts (which place their
/// children) and size fitters (which size their own object). While enabled on a UI object it is
/// known to the engine's LayoutPass, which runs it in the frame's pass only after something it
/// depends on changed: its settings, its object's children or their content
/// (SceneObject::LayoutVersion), or its object's size.
///
/// The pass works one axis at a time, width first: MeasureAxis bottom-up (children before
/// parents), then ApplyOwnSize and ApplyChildren top-down.
class LayoutController : public Component {
public:
    /// Works out what the controller needs to know of its children along `axis` (0: x, 1: y).
    virtual void MeasureAxis(int /*axis*/) {}
    /// Sets its own object's size along `axis`.
    virtual void ApplyOwnSize(int /*axis*/) {}
    /// Sets its children's sizes and positions along `axis`.
    virtual void ApplyChildren(int /*axis*/) {}

protected:
    LayoutController() = default;
    LayoutController(const LayoutController& other) : Component(other) {}

    void OnEnable() override;
    void OnDisable() override;
    /// Sets one of its settings; a change lays it out again in this frame's pass.
    template <class T>
    void ChangeSetting(T& setting, const T& value) {
        if (SetIfChanged(setting, value)) {
            stale_ = true;
        }
    }

private:
    friend class LayoutPass;

    /// Whether the pass must run it: stale, or its object's children or size changed.
    bool NeedsLayout() const;
    /// Remembers what the pass laid out.
    void Settle();

    bool stale_ = true;
    std::uint64_t settledVersion_ = 0;
    Vec2 settledSize_;
};

}  // namespace hb::engine
