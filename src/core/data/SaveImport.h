#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/BalanceData.h"

namespace hb {

/// The check of a save text before it replaces the stored save (an import) or leaves it (an
/// export): the text reads as a player state, names the state's "$type", and holds only values
/// the game can play (StateSanitizer) — except stamps after `nowMs`, which a device whose clock
/// runs ahead writes and the next load takes as now.
class SaveImport {
public:
    /// Why the text cannot be used ("SOURCE, line L, column C: ...", "SOURCE: FIELD is nan (not
    /// finite); ..."); none when it can.
    static std::optional<std::string> Problem(std::string_view text, std::string_view sourceName,
                                              const BalanceData& balance, double nowMs);
};

}  // namespace hb
