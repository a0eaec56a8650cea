#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/IPreferencesStore.h"

namespace hb {

/// Earlier good saves, kept in the save's own store: the `RecentCount` latest replaced saves
/// under "PlayerStateData.backup.recent.<stamp>" and, for each of the last `DayCount` days
/// played, the save that day began with under "PlayerStateData.backup.day.<yyyy-mm-dd>" (UTC).
/// A backup is written in the transaction of the save that replaces it, with the removal of the
/// backups it pushes out.
class SaveBackups {
public:
    static constexpr std::size_t RecentCount = 5;
    static constexpr std::size_t DayCount = 7;
    static constexpr const char* RecentPrefix = "PlayerStateData.backup.recent.";
    static constexpr const char* DayPrefix = "PlayerStateData.backup.day.";

    explicit SaveBackups(IPreferencesStore& store);

    /// Adds to `change` the backups of `replacedText`, replaced at `nowMs`, and the removal of the
    /// backups beyond the counts.
    void Keep(PreferencesChange& change, const std::string& replacedText, double nowMs) const;
    /// Every backup key, newest first: the recent ones, then the days.
    std::vector<std::string> NewestFirst() const;

    /// "yyyy-mm-dd" of the UTC day holding `ms` since the epoch.
    static std::string DayOf(double ms);

private:
    /// Adds `key` to the ascending `keys` of one kind and removes from the store the oldest
    /// beyond `count`.
    static void Rotate(PreferencesChange& change, std::vector<std::string> keys, const std::string& key,
                       std::size_t count);

    IPreferencesStore& _store;
};

}  // namespace hb
