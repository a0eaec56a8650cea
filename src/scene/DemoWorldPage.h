#pragma once

#include "scene/DemoPage.h"

namespace hb {

/// The world page of the engine demo: a place and its keeper as world sprites sorted by layer,
/// a bee flying a figure of eight with a trail, and a finger trail that follows the pointer.
class DemoWorldPage {
public:
    static void Build(DemoPage& page);
};

}  // namespace hb
