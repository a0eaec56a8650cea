#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Component.h"

namespace hb {

/// Fits its UI object to the display's safe area (clear of notches and system bars): its
/// anchors become the safe area's share of its parent, which must span the whole canvas (a
/// screen's root). `top` or `bottom` off lets that edge ignore the safe area, for a
/// background that should reach the display's edge. Fitted when it wakes and again whenever
/// the safe area changes (a turned or resized window).
class SetPanelBounds : public engine::Component {
public:
    explicit SetPanelBounds(bool top = true, bool bottom = true) : top(top), bottom(bottom) {}

    /// Sets the anchors for `area` on a screen of `screenSize`, both in the same units.
    void ApplySafeAreaNew(Rect area, Vec2 screenSize);

    bool top;
    bool bottom;

protected:
    void Awake() override;
    void Update(float dtSec) override;

private:
    void Fit();

    Rect _fitted;  // the safe area on the canvas last fitted to
};

}  // namespace hb
