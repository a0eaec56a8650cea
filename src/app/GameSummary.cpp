/*
 * Sums up a run as one line of text, built from the balance, the player state and the facts that
 * the caller hands in. The chained setters only store their values, so they may come in any order,
 * and all the text is put together in Line. The balance and the state are held by reference: both
 * must outlive the summary, and Line shows them as they are when it is called. Played time,
 * offline income and boosts are left out of the line unless they were set.
 */
#include "app/GameSummary.h"

#include <algorithm>
#include <cmath>

#include "core/text/Formatter.h"

namespace hb {
namespace {

// Anything below 1, negative amounts included, shows as "0": 0.7 soft prints as "0", not as a
// fraction.
std::string Amount(double value) { return value < 1 ? "0" : Formatter::FormatPrice(value, 5); }

// Needs the state's currency map to be set, as it is dereferenced unchecked. A currency without an
// entry counts as 0, and the lookup adds none.
double Balance(const PlayerState& state, const char* currency) {
    const auto& balances = *state.Currency.Currencies;
    const auto found = balances.find(currency);
    return found == balances.end() ? 0 : found->second;
}

}  // namespace

GameSummary::GameSummary(const BalanceData& balance, const PlayerState& state)
    : _balance(balance), _state(state) {}

GameSummary& GameSummary::From(Start start, std::string backupKey, std::string restoredFrom) {
    _start = start;
    _backupKey = std::move(backupKey);
    _restoredFrom = std::move(restoredFrom);
    return *this;
}

GameSummary& GameSummary::Played(double seconds) {
    _playedSeconds = seconds;
    return *this;
}

GameSummary& GameSummary::Offline(double income, double awayMs) {
    _offlineIncome = income;
    _awayMs = awayMs;
    return *this;
}

GameSummary& GameSummary::BoostsRunning(int timed) {
    _timedBoosts = timed;
    return *this;
}

std::string GameSummary::Line() const {
    int built = 0;
    std::string levels;
    for (const auto& [placeId, generator] : _state.Generators) {
        if (!generator.IsActive) {
            continue;
        }
        ++built;
        levels += (levels.empty() ? "" : ", ") + placeId + " L" +
                  std::to_string(generator.GetGeneratorLevel()) + (generator.IsAutomated ? " auto" : "");
    }
    std::string line = "heartbloom: places " + std::to_string(built) + "/" +
                       std::to_string(_balance.Places.size()) + " built";
    if (!levels.empty()) {
        line += " (" + levels + ")";
    }
    line += "; soft " + Amount(Balance(_state, "Soft")) + ", hard " + Amount(Balance(_state, "Hard")) +
            ", prestige " + Amount(Balance(_state, "Prestige")) + "; reborn " +
            std::to_string(_state.RebornCounter);
    // Tests whether a count was given, not its value: a given 0 still prints "0 timed".
    if (_timedBoosts) {
        // Counts the boosts owned, not their amounts: amounts of 2, 0 and 1 give 2 permanent.
        const auto permanent = std::count_if(_state.BoostsAmount.begin(), _state.BoostsAmount.end(),
                                             [](const auto& entry) { return entry.second > 0; });
        line += "; boosts running " + std::to_string(*_timedBoosts) + " timed, " + std::to_string(permanent) +
                " permanent";
    }
    line += "; tutorial " +
            (_state.TutorialComplete ? std::string("complete") : _state.TutorialStep.value_or("first step"));
    if (_playedSeconds) {
        // Rounded to whole milliseconds, so that 1.0006 s is formatted as 1001 ms.
        line += "; played " + Formatter::FormatTimeMiliseconds(std::round(*_playedSeconds * 1000));
    }
    if (_offlineIncome) {
        line += "; offline income " + Amount(*_offlineIncome) + " over " +
                Formatter::FormatTimeMiliseconds(_awayMs);
    }
    switch (_start) {
        case Start::NewPlayer:
            line += "; save new";
            break;
        case Start::Loaded:
            line += "; save loaded";
            break;
        case Start::Recovered:
            line += "; save unreadable, kept under " + _backupKey +
                    (_restoredFrom.empty() ? ", started anew" : ", restored from " + _restoredFrom);
            break;
    }
    return line;
}

}  // namespace hb
