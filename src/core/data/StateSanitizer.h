#pragma once

#include <string>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"

namespace hb {

/// One value of a save that cannot be played and what it was replaced with.
struct StateCorrection {
    enum class Fault { NotFinite, OutOfRange, InTheFuture };

    std::string field;  // path in the save document, e.g. "Generators.place1.LastCollectTime"
    Fault fault;
    std::string problem;      // e.g. "-inf (not finite)"
    std::string replacement;  // e.g. "1766400000000"

    /// "Generators.place1.LastCollectTime was -inf (not finite), now 1766400000000".
    std::string Text() const { return field + " was " + problem + ", now " + replacement; }
};

/// Makes a loaded save playable: no NaN or infinity and no absurd value reaches the logic.
/// - A time stamp that is not finite, before `GameEpochMs` or after now is taken as now; the
///   stamps that 0 leaves unset (an unbuilt place's cycle start, `LastIngameTime`) may be 0.
/// - An amount that is not finite, negative or above `MaxAmount` takes its record's new value.
/// - A count below 0 becomes 0; a place has one skill level per cap of the balance, each from 0
///   to its cap.
class StateSanitizer {
public:
    /// 2020-01-01T00:00:00Z: no save of the game has an earlier stamp.
    static constexpr double GameEpochMs = 1'577'836'800'000;
    /// The formulas multiply two amounts (an income by the prestige bonus); below this bound
    /// every such product stays finite.
    static constexpr double MaxAmount = 1e150;

    StateSanitizer(const BalanceData& balance, double nowMs);

    /// Corrects `state` in place; returns the corrections in document order.
    std::vector<StateCorrection> Sanitize(PlayerState& state) const;

private:
    class Pass;

    const BalanceData& _balance;
    double _nowMs;
};

}  // namespace hb
