#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// A page of the engine demo: a clipped list of rounded cards in a column layout, scrolled by
/// drag (with inertia and elastic ends) or the wheel. Each card has a "+1" button counting its
/// taps; a drag that starts on one scrolls the list instead.
class DemoScrollPage {
public:
    static constexpr int kCards = 12;
    /// The list's viewport: its centre's offset from the canvas centre, and its size.
    static constexpr Vec2 kViewportOffset{0, -60};
    static constexpr Vec2 kViewportSize{920, 1300};

    /// Builds the page as a full-canvas panel under `canvas` (a root UI object); returns it.
    static engine::SceneObject& Build(engine::Engine& engine, engine::SceneObject& canvas);
};

}  // namespace hb
