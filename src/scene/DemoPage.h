#pragma once

#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/core/Engine.h"
#include "settings/SoundManager.h"

namespace hb {

/// What a page of the engine demo builds into. Both roots are shown only with the page.
struct DemoPage {
    engine::Engine& engine;
    engine::SceneObject& root;       // UI: stretched over the canvas, between the title and the buttons
    engine::SceneObject& worldRoot;  // world objects, seen through the main camera
    std::vector<Subscription>& subscriptions;  // live as long as the demo
    SoundManager* sounds;                      // may be null
};

}  // namespace hb
