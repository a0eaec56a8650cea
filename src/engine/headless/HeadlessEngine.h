#pragma once

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessHaptics.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/headless/HeadlessTextMeasurer.h"

namespace hb::engine {

/// An Engine on the headless backends, for tests, benchmarks and simulations:
///
///     HeadlessEngine headless;
///     SceneObject& button = headless.engine.GetScene().CreateUiObject("Button");
///     headless.platform.ClickMouse({270, 480});
///     headless.Step(0.02);
struct HeadlessEngine {
    explicit HeadlessEngine(Vec2 windowSize = {540, 960}) : platform(windowSize), renderer(windowSize) {}

    /// Moves the clock by `dtSec` and runs one frame; false once quitting was asked for.
    bool Step(double dtSec) {
        platform.AdvanceTime(dtSec);
        return engine.RunFrame();
    }
    /// Runs `frames` frames of `dtSec` each.
    void Run(int frames, double dtSec) {
        for (int i = 0; i < frames; ++i) {
            Step(dtSec);
        }
    }

    HeadlessPlatform platform;
    HeadlessRenderer renderer;
    HeadlessTextMeasurer textMeasurer;
    HeadlessAudio audio;
    HeadlessHaptics haptics;
    Engine engine{{platform, renderer, textMeasurer, &audio, &haptics}};
};

}  // namespace hb::engine
