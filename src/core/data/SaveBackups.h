#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/data/IPreferencesStore.h"

namespace hb {

/// Earlier good saves, kept in the save's own store: the `RecentCount` latest replaced saves in
/// the slots "PlayerStateData.backup.recent.<0..4>", used in turn (`NextKey` holds the slot the
/// next backup takes), and, for each of the last `DayCount` days played, the save that day began
/// with under "PlayerStateData.backup.day.<yyyy-mm-dd>" (UTC). A backup is written in the
/// transaction of the save that replaces it. Slots are overwritten in place rather than added
/// and removed, and which keys exist is read from the store once and then followed here (one
/// copy of the game writes the store), which keeps a save with its backups close to the cost of
/// a save alone.
class SaveBackups {
public:
    static constexpr std::size_t RecentCount = 5;
    static constexpr std::size_t DayCount = 7;
    static constexpr const char* RecentPrefix = "PlayerStateData.backup.recent.";
    static constexpr const char* NextKey = "PlayerStateData.backup.next";
    static constexpr const char* DayPrefix = "PlayerStateData.backup.day.";

    explicit SaveBackups(IPreferencesStore& store);

    /// Adds to `change` the backups of `replacedText`, replaced at `nowMs`, and the removal of
    /// the day backups beyond `DayCount`.
    void Keep(PreferencesChange& change, const std::string& replacedText, double nowMs);
    /// The change of the latest Keep has been written.
    void Kept();
    /// Every backup key, newest first: the recent ones, then the days.
    std::vector<std::string> NewestFirst() const;

    /// "yyyy-mm-dd" of the UTC day holding `ms` since the epoch.
    static std::string DayOf(double ms);

private:
    struct Layout {
        std::size_t nextSlot = 0;
        std::vector<std::string> days;  // ascending
    };

    /// The slot the next recent backup takes; 0 when none is stored or it cannot be read.
    std::size_t NextSlot() const;

    IPreferencesStore& _store;
    std::optional<Layout> _stored;  // the keys the store holds, once read
    Layout _pending;                // the keys it holds once the latest Keep is written
};

}  // namespace hb
