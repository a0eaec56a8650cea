#pragma once

#include "scene/GameSceneContext.h"
#include "views/elements/AdPlaceholder.h"

namespace hb {

/// Makes the placeholder advertisement in the overlay layer, over everything: a dark screen
/// with an "Advertisement" chip, the stand-in video, the countdown ring that gives way to a
/// close button, the status line, the skip and collect buttons; and the "closed early" notice.
class AdPlaceholderBuilder {
public:
    /// Over the dialogs, the effects and the flowers: an ad covers the whole game.
    static constexpr int kAdOrder = 400;
    static AdPlaceholder& Build(GameSceneContext& context);
};

}  // namespace hb
