#pragma once

#include "scene/DemoPage.h"

namespace hb {

/// The text page of the engine demo: a wrapped paragraph and a best-fit line in the display
/// face, an ellipsis, an outlined and shadowed number and a plain label that shows its tags.
class DemoTextPage {
public:
    static void Build(DemoPage& page);
};

}  // namespace hb
