/*
 * Gates sound effects on the player's sound switch, gets each new sound from the factory already
 * playing, and files its player under the type so that later calls can query or stop it.
 */
#include "settings/SoundManager.h"

#include <algorithm>

#include "utils/GameConstants.h"

namespace hb {

void SoundManager::Play(SoundTypes::SoundType type, float pitch, bool unique) {
    if (!m_settingsData->sfxState()) {
        return;
    }
    if (unique) {
        auto found = m_soundPlayers.find(type);
        if (found != m_soundPlayers.end() && std::any_of(found->second.begin(), found->second.end(),
                                                         [](SoundPlayer* p) { return p->isPlay(); })) {
            return;
        }
    }
    // Create throws for a type without a clip, and then nothing is filed.
    SoundPlayer& player = soundPlayerFactory.Create({type, GameConstants::DefaultVolume, pitch});
    m_soundPlayers[type].insert(&player);
}

void SoundManager::Stop(SoundTypes::SoundType type, float fadeTime) {
    auto found = m_soundPlayers.find(type);
    if (found == m_soundPlayers.end()) {
        return;
    }
    for (SoundPlayer* player : found->second) {
        player->Stop(fadeTime);
    }
}

}  // namespace hb
