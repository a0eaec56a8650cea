#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/data/StateSanitizer.h"

namespace hb {

/// Reads a save's text into a state the logic can play: reads it, runs the migrations on the
/// places in the save's own order, then adds a record for each place of the balance the save
/// lacks, then corrects the values that cannot be played (StateSanitizer).
class StateReader {
public:
    struct Result {
        std::shared_ptr<PlayerState> state;
        /// Places of the balance the save had no record of.
        std::vector<std::string> addedPlaces;
        std::vector<StateCorrection> corrections;
    };

    /// Throws DataError naming `sourceName` when the text does not read as a player state; a
    /// text that holds nothing of one (`{}`, one of its records) is no save either.
    static Result Read(std::string_view text, std::string_view sourceName, const BalanceData& balance,
                       double nowMs);
};

}  // namespace hb
