/*
 * Plays a game in turns spaced on a time grid that begins at the start time. NextTurnMs and
 * TakesTurnAt say when a turn falls, and TakeTurn gives it to the tutorial follower while the
 * tutorial runs, otherwise to the auto player. Join creates both helpers for a session and Leave
 * drops them, so turns are possible only in between; the last turn's time outlives the session.
 */
#include "tools/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/LocalAdNetwork.h"
#include "services/logic/LogicService.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "tools/GameSession.h"

namespace hb {
namespace {

AutoPlayer::Style StyleOf(PlayerKind kind) {
    AutoPlayer::Style style;
    style.watchAds = kind == PlayerKind::Active;
    if (kind == PlayerKind::Idle) {
        // A manual batch waits half a visit for its collection; a purchase may wait a visit.
        style.collectDelaySec = SimulatedPlayer::VisitEveryMs / 2000;
        style.rebornPatienceSec = SimulatedPlayer::VisitEveryMs / 1000;
    } else {
        style.collectDelaySec = SimulatedPlayer::TurnMs / 2000;  // half a turn
    }
    return style;
}

}  // namespace

// Setting the last turn one LookEveryMs back makes the first turn due at the start itself.
SimulatedPlayer::SimulatedPlayer(PlayerKind kind, double startMs)
    : _kind(kind), _startMs(startMs), _lastTurnMs(startMs - LookEveryMs) {}

void SimulatedPlayer::Join(GameSession& session) {
    _session = &session;
    _player = std::make_unique<AutoPlayer>(session.Logic(), session.AdNetwork(), session.BuildConfirm(),
                                           StyleOf(_kind));
    _tutorial = std::make_unique<TutorialFollower>(session.Logic(), session.Tutorial(),
                                                   InterfaceMarkersHolder::Instance(), *_player);
}

void SimulatedPlayer::Leave() {
    // The follower was built on the player, so it goes first.
    _tutorial.reset();
    _player.reset();
    _session = nullptr;
}

bool SimulatedPlayer::Visiting() const {
    return _kind == PlayerKind::Idle && _session && _session->Logic().State()->TutorialComplete;
}

double SimulatedPlayer::NextTurnMs(double nowMs) const {
    const double earliest = std::max(nowMs, _lastTurnMs + (WantsToAct() ? TurnMs : LookEveryMs));
    // Rounds up to the grid: with a TurnMs of 1000, an earliest time 2500 ms after the start gives
    // 3000 ms.
    return _startMs + std::ceil((earliest - _startMs) / TurnMs) * TurnMs;
}

bool SimulatedPlayer::TakesTurnAt(double nowMs) const {
    if (Visiting()) {
        return true;
    }
    // The exact test suits times that come from NextTurnMs.
    const bool onGrid = std::fmod(nowMs - _startMs, TurnMs) == 0;
    return onGrid && nowMs >= _lastTurnMs + TurnMs && (WantsToAct() || nowMs >= _lastTurnMs + LookEveryMs);
}

void SimulatedPlayer::TakeTurn(double nowMs) {
    _lastTurnMs = nowMs;
    const int before = PurchasesSoFar();
    if (_tutorial->Running()) {
        _tutorial->Act();
    } else {
        // An ad watched to its end may bring a reward, so the player acts again in the same turn,
        // up to MaxAdsPerTurn times.
        for (int shown = 0; shown < MaxAdsPerTurn; ++shown) {
            _player->Act();
            if (!_session->AdNetwork().ShowingRewarded()) {
                break;
            }
            WatchAdsToTheEnd();
        }
    }
    // Ad events are delivered before the count is compared, so purchases they complete belong to
    // this turn.
    WatchAdsToTheEnd();
    _boughtInLastTurn = PurchasesSoFar() != before;
}

void SimulatedPlayer::WatchAdsToTheEnd() {
    _player->WatchAds();
    _session->AdNetwork().DeliverEvents();
}

int SimulatedPlayer::PurchasesSoFar() const {
    return _player->Builds() + _player->Upgrades() + _player->Purchases();
}

bool SimulatedPlayer::WantsToAct() const {
    if (!_session || Visiting()) {
        return false;
    }
    if (_tutorial->Running()) {
        return _tutorial->CanAct() || _player->BatchWaiting();
    }
    return _player->BatchWaiting();
}

bool SimulatedPlayer::HasSomethingToDo(double nowMs) const {
    // Right after a purchase the money is spent, so the price check alone would wrongly report an
    // idle moment.
    if (!_session || _tutorial->Running() || (_boughtInLastTurn && nowMs == _lastTurnMs)) {
        return true;
    }
    const std::optional<double> cheapest = _player->CheapestSoftPrice();
    return cheapest && _player->Collectable() >= *cheapest;
}

}  // namespace hb
