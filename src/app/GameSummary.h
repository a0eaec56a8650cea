#pragma once

#include <optional>
#include <string>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"

namespace hb {

/// The one line a headless run prints at its end, e.g.
/// "heartbloom: places 3/9 built (place1 L5 auto, place2 L1, place3 L0); soft 1.23K, hard 0,
/// prestige 0; reborn 0; boosts running 1 timed, 0 permanent; tutorial upgrade-1; played
/// 00:10:00; offline income 4.93K over 00:00:02; save loaded" (without the line breaks).
class GameSummary {
public:
    /// How the run began.
    enum class Start { NewPlayer, Loaded, Recovered };

    GameSummary(const BalanceData& balance, const PlayerState& state);

    /// `backupKey` holds the unreadable save; `restoredFrom` names the backup played instead.
    GameSummary& From(Start start, std::string backupKey = {}, std::string restoredFrom = {});
    /// Game seconds played on the virtual clock.
    GameSummary& Played(double seconds);
    /// Income gathered while the game was closed and how long that was.
    GameSummary& Offline(double income, double awayMs);
    /// Timed boosts running; the permanent ones are counted from the state.
    GameSummary& BoostsRunning(int timed);

    std::string Line() const;

private:
    const BalanceData& _balance;
    const PlayerState& _state;
    Start _start = Start::NewPlayer;
    std::string _backupKey;
    std::string _restoredFrom;
    std::optional<double> _playedSeconds;
    std::optional<double> _offlineIncome;
    double _awayMs = 0;
    std::optional<int> _timedBoosts;
};

}  // namespace hb
