#pragma once

#include <functional>
#include <string>

#include "core/data/LoadResult.h"
#include "platform/IPreferencesStore.h"

namespace hb {

/// Loads and saves the player state under DataReader::STATE_KEY in a preferences store.
/// A stored text that cannot be read is never lost: it is copied to
/// "PlayerStateData.unreadable.<stamp>" before the game starts from a new state.
class StateStorage {
public:
    /// Milliseconds since the epoch, for the backup key's stamp.
    using Clock = std::function<double()>;

    StateStorage(IPreferencesStore& store, Clock nowMs);

    /// The stored state (logged and read by StateReader, the corrected values named in the log),
    /// or a new one when nothing is stored or the stored text is unreadable.
    LoadResult Load(const BalanceData& balanceData);
    /// Writes the state in one transaction.
    void Save(const PlayerState& state);

    static double SystemNowMs();

private:
    std::shared_ptr<PlayerState> Read(const std::string& text, const BalanceData& balanceData) const;
    /// Copies the text under a key of its own; returns the key.
    std::string KeepUnreadable(const std::string& text);

    IPreferencesStore& store_;
    Clock nowMs_;
};

}  // namespace hb
