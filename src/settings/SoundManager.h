#pragma once

#include <map>
#include <memory>
#include <set>

#include "core/data/SettingsData.h"
#include "settings/SoundPlayer.h"
#include "settings/SoundPlayerFactory.h"
#include "settings/SoundTypes.h"

namespace hb {

/// Plays sound effects through pooled players while the player's sound switch is on.
class SoundManager {
public:
    SoundManager(SoundPlayerFactory& soundPlayerFactory, std::shared_ptr<SettingsData> settingsData)
        : soundPlayerFactory(soundPlayerFactory), m_settingsData(std::move(settingsData)) {}

    /// Nothing while the sound is off, nor when `unique` and a player of `type` still plays.
    void Play(SoundTypes::SoundType type, float pitch, bool unique);
    /// Every player ever made for `type` goes back to the pool `fadeTime` seconds from now.
    void Stop(SoundTypes::SoundType type, float fadeTime);

private:
    SoundPlayerFactory& soundPlayerFactory;
    std::shared_ptr<SettingsData> m_settingsData;
    std::map<SoundTypes::SoundType, std::set<SoundPlayer*>> m_soundPlayers;  // sets only grow
};

}  // namespace hb
