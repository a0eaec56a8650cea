#pragma once

#include <memory>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "tools/TutorialFollower.h"

namespace hb {

class GameSession;

/// The scripted player of the balance simulator. It plays in turns on a fixed grid of the game
/// clock (the headless game's turns): it looks at the game every `LookEveryMs`, and takes a turn
/// in between only to collect a manual generator's batch or to do what the tutorial asks, so that
/// a clock may jump from one of its turns to the next.
///
/// Every kind first follows the tutorial. Then "active" plays through the built-in player,
/// collecting each batch at its next turn and taking every advertisement offer, each video
/// watched at once; "no-ads" plays the same without advertisements; "idle" leaves, and from then
/// on opens the game every `VisitEveryMs`, collects and spends in one turn, and leaves again.
class SimulatedPlayer {
public:
    /// The grid of turns, in milliseconds from the start of the simulation.
    static constexpr double TurnMs = 250;
    /// How often the player looks at the game when nothing calls for it (offers, the reset).
    static constexpr double LookEveryMs = 10'000;
    /// How often the idle player opens the game.
    static constexpr double VisitEveryMs = 4 * 3600'000;
    /// Advertisements watched in one turn at most.
    static constexpr int MaxAdsPerTurn = 16;

    SimulatedPlayer(PlayerKind kind, double startMs);

    /// Sits down at a newly started game, before its tutorial starts; `Leave` before it closes.
    void Join(GameSession& session);
    void Leave();

    /// The idle player once the tutorial is done: it plays in visits, one turn each.
    bool Visiting() const;
    /// The time of the player's next turn, at or after `nowMs`, if nothing changes meanwhile.
    double NextTurnMs(double nowMs) const;
    /// Whether the player takes a turn at `nowMs`; a visiting player takes one whenever asked.
    bool TakesTurnAt(double nowMs) const;
    /// One turn; any advertisement it starts is watched to its end at once.
    void TakeTurn(double nowMs);
    /// Whether the player could buy something now (the latest turn's cheapest purchase, paid
    /// with the stores collected) or bought something in a turn at `nowMs`.
    bool HasSomethingToDo(double nowMs) const;

private:
    bool WantsToAct() const;
    void WatchAdsToTheEnd();
    int PurchasesSoFar() const;

    PlayerKind _kind;
    double _startMs;
    double _lastTurnMs;
    bool _boughtInLastTurn = false;
    GameSession* _session = nullptr;
    std::unique_ptr<AutoPlayer> _player;
    std::unique_ptr<TutorialFollower> _tutorial;
};

}  // namespace hb
