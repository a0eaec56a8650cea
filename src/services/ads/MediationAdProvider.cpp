/*
 * Puts the game's rules between callers and an ad network. Init stores the clock and state, starts
 * the network and connects its events. Show asks CanShowAd first: an interstitial passes a chain
 * of checks and completes at once, while a rewarded video's completion waits under its placement
 * until the reward and then the close event have come. Both kinds of ad restart the interstitial
 * cooldown through _lastShow.
 */
#include "services/ads/MediationAdProvider.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/log/Logger.h"
#include "core/text/DoubleText.h"
#include "services/logic/IBoostsModule.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"

namespace hb {

MediationAdProvider::MediationAdProvider(std::shared_ptr<IAdNetwork> network, std::string appKey,
                                         bool developmentBuild)
    : _network(std::move(network)), _appKey(std::move(appKey)), _developmentBuild(developmentBuild) {}

void MediationAdProvider::CheckInterstitial(std::function<bool(const std::string&)> check) {
    _checkInterstitial = std::move(check);
}

void MediationAdProvider::Init(ITimeUtils& time, double cooldown, std::shared_ptr<PlayerState> playerState) {
    _time = &time;
    lastPlayerActionTime = time.Now();
    _lastShow = time.Now();
    // Seconds become milliseconds, the unit of the clock: a cooldown of 30 is kept as 30000.
    _cooldown = cooldown * 1000;
    m_playerState = std::move(playerState);

    _network->Init(_appKey);
    _network->LoadInterstitial();
    _network->ShouldTrackNetworkState(true);
    ConnectNetwork();
    if (_developmentBuild) {
        _network->SetAdaptersDebug(true);
        _network->ValidateIntegration();
    }
    _network->LoadInterstitial();
    _callbacks.clear();
}

void MediationAdProvider::ConnectNetwork() {
    // Drops the earlier subscriptions, so a repeated Init doesn't handle each event twice.
    _networkEvents.clear();
    _networkEvents.push_back(_network->RewardedVideoRewarded.Subscribe([this](const std::string& placement) {
        _onRewardedClose = [this, placement] { Deliver(placement); };  // delivered when the video closes
    }));
    _networkEvents.push_back(_network->RewardedVideoClosed.Subscribe([this] {
        _lastShow = _time->Now();  // a rewarded video also restarts the interstitial cooldown
        // Emptied before it runs, so one reward is delivered once; a video closed without a reward
        // finds nothing here.
        if (auto deliver = std::exchange(_onRewardedClose, nullptr)) {
            deliver();
        }
    }));
    _networkEvents.push_back(_network->RewardedVideoShowFailed.Subscribe(
        [](const std::string& error) { Logger::Error("Mediation error: " + error); }));
    _networkEvents.push_back(_network->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool available) { _isRewardedAvailable.Set(available); }));
    // Opening uses up the loaded ad, so the flag stays false until the next one is loaded.
    _networkEvents.push_back(_network->InterstitialOpened.Subscribe([this] {
        _isInterstitialAvailable.Set(false);
        _network->LoadInterstitial();
    }));
    _networkEvents.push_back(
        _network->InterstitialLoaded.Subscribe([this] { _isInterstitialAvailable.Set(true); }));
    _networkEvents.push_back(
        _network->InterstitialClosed.Subscribe([this] { _network->LoadInterstitial(); }));
}

bool MediationAdProvider::CanShowAd(AdType adType, const std::string& placement) {
    switch (adType) {
        case AdType::RewardedVideo:
            return _network->IsRewardedVideoAvailable();
        case AdType::Interstitial:
            return CanShowInterstitial(placement);
    }
    throw std::out_of_range("unknown ad type " + std::to_string(static_cast<int>(adType)) +
                            " (parameter 'adType')");
}

bool MediationAdProvider::CanShowInterstitial(const std::string& placement) {
    if (!_time) {
        throw std::logic_error("[Ads] an interstitial is asked for before the ad service's Init");
    }
    const PlayerState& state = State();
    if (state.AdsDisabled) {
        return false;
    }
    // Every interstitial request is a sign of activity; it is noted on the next frame.
    Scheduler::After(0.5, [this] { lastPlayerActionTime = _time->Now(); });
    const double now = _time->Now();
    if (now < _lastShow + _cooldown) {
        Logger::Info("Ads on cooldown still " + DoubleText((_lastShow + _cooldown - now) / 1000) + "s");
        return false;
    }
    if (!state.TutorialComplete || GenieWorksNow()) {
        return false;
    }
    const double inactive = lastPlayerActionTime ? now - *lastPlayerActionTime : 0;
    if (inactive > longInactive) {
        // With a cooldown of 30000 and now at 200000, _lastShow becomes 175000, so requests are
        // refused until 205000. Only Init and requests move the activity stamp, so a request over
        // 10 s after the last one counts as back from idle.
        _lastShow = now - _cooldown + longInactive * 0.5;  // back from idle: the cooldown ends 5 s from now
        return false;
    }
    // Without a veto function every placement passes; the network is asked last.
    return (!_checkInterstitial || _checkInterstitial(placement)) && _network->IsInterstitialReady();
}

void MediationAdProvider::Show(AdType adType, const std::string& placement,
                               std::function<void(bool)> complete) {
    if (!CanShowAd(adType, placement)) {
        return;
    }
    if (adType == AdType::RewardedVideo) {
        if (complete) {
            _callbacks[placement] = std::move(complete);  // a later show of the placement replaces it
        } else {
            // Without this, a completion left from an earlier show of the placement would run for
            // this video.
            _callbacks.erase(placement);
        }
        _network->ShowRewardedVideo(placement);
        AllStats::ReportAdvStart(StatUtility::AdvType::Rewarded);
        return;
    }
    _network->ShowInterstitial(placement);
    // Stamped before the completion runs, so a completion that asks for another interstitial
    // already meets the cooldown.
    _lastShow = _time->Now();
    if (complete) {
        complete(true);
    }
    AllStats::ReportAdvStart(StatUtility::AdvType::Interstitial);
}

void MediationAdProvider::Subscribe(IBoostsModule& boostsModule) {
    _boosts = &boostsModule;
    // Subscribing again replaces the earlier boost events rather than adding to them.
    _boostEvents.clear();
    _boostEvents.push_back(
        boostsModule.BoostApplyed.Subscribe([this](const BoostId& boost, std::optional<double>) {
            if (boost.Value() == genieId) {
                genieWorksNow = true;
            }
        }));
    _boostEvents.push_back(boostsModule.BoostRemoved.Subscribe([this](const BoostId& boost) {
        if (boost.Value() == genieId) {
            genieWorksNow = false;
        }
    }));
}

bool MediationAdProvider::RewardedReady() { return _network->IsRewardedVideoAvailable(); }

// A source given to FollowState wins over the state from Init.
const PlayerState& MediationAdProvider::State() const { return _liveState ? _liveState() : *m_playerState; }

bool MediationAdProvider::GenieWorksNow() const {
    // A prestige reset ends the genie's grant without a removal event; the boosts module
    // still clears its flag when the genie's time runs out.
    return genieWorksNow && (!_boosts || _boosts->GenieActive());
}

void MediationAdProvider::Deliver(const std::string& placement) {
    Logger::Error("Mediation callback for " + placement);
    const auto found = _callbacks.find(placement);
    if (found == _callbacks.end()) {
        Logger::Error("No callback for " + placement);
        return;
    }
    // Moved out and erased before the call, so the completion may show the same placement again
    // and its new entry survives.
    const std::function<void(bool)> complete = std::move(found->second);
    _callbacks.erase(found);
    complete(true);
}

}  // namespace hb
