#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/SettingsScreen.h"

namespace hb {

/// Makes the settings screen in the screens layer and adds it to the screen manager: the
/// header with its close button, a card with the sound and haptics switches, the game's name
/// at the bottom (five taps on it open the debug panel; a tap anywhere else starts the count
/// again) and the debug panel itself, hidden.
class SettingsScreenBuilder {
public:
    static SettingsScreen& Build(GameSceneContext& context);
};

}  // namespace hb
