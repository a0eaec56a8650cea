/*
 * Turns the safe area into anchor fractions of the canvas, on waking and whenever Update sees a
 * different area.
 */
#include "views/elements/SetPanelBounds.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb {

void SetPanelBounds::ApplySafeAreaNew(Rect area, Vec2 screenSize) {
    // An area with y 60 and height 1800 on a 1920-high screen gives anchors 0.03125 and 0.96875.
    Vec2 lower{area.x / screenSize.x, area.y / screenSize.y};
    Vec2 upper{(area.x + area.width) / screenSize.x, (area.y + area.height) / screenSize.y};
    if (!top) {
        upper.y = 1;
    }
    if (!bottom) {
        lower.y = 0;
    }
    engine::RectTransform& rect = Object().Layout();
    rect.SetAnchors(lower, upper);
    // Zero offsets make the edges lie exactly on the anchors.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void SetPanelBounds::Awake() { Fit(); }

void SetPanelBounds::Update(float /*dtSec*/) {
    if (GetEngine().SafeAreaOnCanvas() != _fitted) {
        Fit();
    }
}

void SetPanelBounds::Fit() {
    const engine::Engine& engine = GetEngine();
    _fitted = engine.SafeAreaOnCanvas();
    ApplySafeAreaNew(_fitted, engine.Canvas().CanvasSize());
}

}  // namespace hb
