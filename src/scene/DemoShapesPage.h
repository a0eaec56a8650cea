#pragma once

#include "scene/DemoPage.h"

namespace hb {

/// The shapes page of the engine demo: rounded buttons, a nine-sliced panel with a shadow that
/// grows and shrinks, a smooth radial fill, an arc, a radial gradient and SVG icons drawn at
/// three sizes.
class DemoShapesPage {
public:
    static void Build(DemoPage& page);
};

}  // namespace hb
