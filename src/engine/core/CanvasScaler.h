#pragma once

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Affine2.h"

namespace hb::engine {

/// Maps the UI canvas onto the window. The canvas is 1080x1920 (portrait) in any window: it is
/// scaled by the smaller of the two window/reference ratios and centred, so it keeps its aspect
/// and bars fill the rest of the window (letterboxing). Input maps back through the same
/// transform. Canvas space is y up with (0,0) at the bottom left; window pixels are y down with
/// (0,0) at the top left.
class CanvasScaler {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    void SetWindowSize(Vec2 windowPx) { windowSize_ = windowPx; }
    Vec2 WindowSize() const { return windowSize_; }
    /// Window pixels per canvas unit.
    float Scale() const;
    /// The canvas in canvas units: always the reference size.
    Vec2 CanvasSize() const { return kReferenceSize; }
    /// Where the canvas lies in the window, in window pixels; the bars are outside it.
    Rect Viewport() const;
    Rect CanvasRect() const {
        Vec2 size = CanvasSize();
        return {0, 0, size.x, size.y};
    }
    Vec2 CanvasToWindow(Vec2 canvas) const;
    Vec2 WindowToCanvas(Vec2 windowPx) const;
    Affine2 CanvasToWindowTransform() const;

private:
    Vec2 windowSize_ = kReferenceSize;
};

}  // namespace hb::engine
