#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/IPreferencesStore.h"
#include "core/data/LoadResult.h"
#include "core/data/SaveBackups.h"

namespace hb {

/// Loads and saves the player state under DataReader::STATE_KEY in a preferences store, with
/// the saves it replaces kept as SaveBackups in the same transaction. A stored text that cannot
/// be read is never lost: it is copied to "PlayerStateData.unreadable.<stamp>" before the game
/// goes on from the newest backup that reads, or from a new state.
class StateStorage {
public:
    /// Milliseconds since the epoch: the stamp of a kept text, the day of a backup and the "now"
    /// of the load's time stamp checks.
    using Clock = std::function<double()>;

    StateStorage(IPreferencesStore& store, Clock nowMs);

    /// The stored state (logged and read by StateReader, the corrected values named in the log);
    /// when the stored text is unreadable, the newest backup that reads, else a new state; a new
    /// state when nothing is stored.
    LoadResult Load(const BalanceData& balanceData);
    /// Writes the state and the backup of the save it replaces (when that one was read or
    /// written here and differs) in one transaction.
    void Save(const PlayerState& state);
    /// Writes `text`, a checked save, in place of the stored save, which is kept as a backup;
    /// returns whether there was another save to keep.
    bool Replace(const std::string& text);

    static double SystemNowMs();

private:
    /// The save `text` stored under `key`; the log and errors name the key.
    std::shared_ptr<PlayerState> Read(const std::string& text, const std::string& key,
                                      const BalanceData& balanceData) const;
    /// Copies the text under a key of its own; returns the key.
    std::string KeepUnreadable(const std::string& text);
    /// Returns whether `replaced` was kept as a backup.
    bool Write(std::string text, const std::optional<std::string>& replaced);

    IPreferencesStore& store_;
    Clock nowMs_;
    SaveBackups backups_;
    std::optional<std::string> saved_;  // the good save the store holds, as read or written here
};

}  // namespace hb
