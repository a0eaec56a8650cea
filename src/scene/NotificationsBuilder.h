#pragma once

#include "core/math/Vec2.h"
#include "engine/core/SceneObject.h"
#include "views/elements/NotificationsPanel.h"

namespace hb {

/// Makes a screen's toasts: an icon and a line on a white pill that pops in, one at a time.
class NotificationsBuilder {
public:
    /// Seconds a toast stays.
    static constexpr float WaitSec = 2.5f;

    /// The panel in a "Notifications" layer over what `screen` holds so far, its toast centred at
    /// `toastCentre` (canvas units of the screen's rectangle).
    static NotificationsPanel& Build(engine::SceneObject& screen, Vec2 toastCentre);
};

}  // namespace hb
