#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DemoPage.h"
#include "views/UiKit.h"

namespace hb {

/// The pieces of the engine demo's pages: the game's own UiKit, plus a fill sweep and buttons
/// that punch and pop when pressed.
class DemoWidgets : public UiKit {
public:
    /// Sweeps the image's fill amount to `endAmount` and back, again and again.
    static void SweepFill(engine::Engine& engine, engine::Image& image, float endAmount, float durationSec);
    /// A rounded button with a bold white label; a press punches its scale and plays a pop.
    static engine::Button& MakeButton(DemoPage& page, engine::SceneObject& parent, const char* label,
                                      Vec2 centre, Vec2 size, unsigned rgba, std::function<void()> onClick);
};

}  // namespace hb
