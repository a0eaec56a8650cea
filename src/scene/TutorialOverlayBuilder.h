#pragma once

#include "scene/GameSceneContext.h"
#include "views/tutorial/TutorialScreen.h"

namespace hb {

/// Builds the tutorial overlay on the overlay layer, above the screens and dialogs and below
/// the effects: the shade with its hole, the finger and the speech bubble. Adds it to the
/// manager, which shows it as a dialog while a step runs.
class TutorialOverlayBuilder {
public:
    static constexpr int kOverlayOrder = 100;
    /// Where the finger waits before its first flight, canvas units.
    static constexpr Vec2 kPointerStart{540, 240};

    static TutorialScreen& Build(GameSceneContext& context);
};

}  // namespace hb
