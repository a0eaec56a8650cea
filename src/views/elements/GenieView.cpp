/*
 * Runs a button that now and then offers a timed boost and shows the boost while it lasts. A chain
 * of scheduled rolls and the observed end time both lead into UpdateView, which starts or ends the
 * offer, switches the active state and then refreshes the timer and shine. SetParts, Inject and
 * Init supply what a roll needs; until then CanShowGenie refuses. The tweens are kept as members
 * so that a new animation can kill the one before it.
 */
#include "views/elements/GenieView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/Formatter.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "services/ads/IAdsService.h"
#include "services/logic/LogicService.h"
#include "statistic/AllStats.h"
#include "ui/GenieDialogModel.h"

namespace hb {

using namespace engine;

namespace {

constexpr float PulseScale = 1.08f;  // the offered genie's heartbeat
constexpr float PulseSec = 0.45f;
constexpr float ShineFadeSec = 0.3f;
constexpr float BubblePopSec = 0.35f;

}  // namespace

void GenieView::SetParts(const Parts& parts) {
    _button = &parts.button;
    _geniePulsate = parts.geniePulsate;
    _inactiveState = parts.inactiveState;
    _timeLeftProgress = &parts.timeLeftProgress;
    _activeState = parts.activeState;
    _timer = &parts.timer;
    _shine = &parts.shine;
    _flyingBubble = parts.flyingBubble;
    _flyingText = &parts.flyingText;
}

void GenieView::Inject(DiContainer& container) {
    _logic = &container.Resolve<LogicService>();
    _ads = &container.Resolve<IAdsService>();
}

void GenieView::Init(Observable<std::optional<double>>& endTime, ITimeUtils& timeUtils,
                     std::function<void()> onClick) {
    // The clock is set before subscribing because EndTimeChanged reaches Now() through
    // RefreshTimer.
    _timeUtils = &timeUtils;
    _endTimeSubscription =
        endTime.Subscribe([this](const std::optional<double>& end) { EndTimeChanged(end); });
    if (Button* button = _button.Get()) {
        _click = button->OnClick().Subscribe(std::move(onClick));
    }
    // Drops a roll left from an earlier Init, so that only one chain of rolls runs.
    _nextRoll.Dispose();
    ScheduleGenieAppearence();
}

bool GenieView::CanShowGenie() const {
    // Read through the logic on every roll: a prestige reset replaces the player state.
    if (_logic == nullptr || _ads == nullptr || _timeUtils == nullptr || _endTime) {
        return false;
    }
    return _logic->State()->AcceleratorOpened &&
           _logic->ShopModule().CanPurchase(ShopItemId(GenieDialogModel::GenieItem)) &&
           _ads->CanShowAd(AdType::RewardedVideo, Placement);
}

double GenieView::GenieChance() {
    // Without an earlier offer the clock starts here, which makes the fraction, and so this first
    // chance, 0.
    if (!_lastGenieOfferTime) {
        _lastGenieOfferTime = Now();
    }
    const double fraction = std::clamp((Now() - *_lastGenieOfferTime) / HugeTimeWithoutGenieMs, 0.0, 1.0);
    // The negative minimum creates the quiet period. After 45 s the fraction is 0.25 and the
    // chance -0.3 + 1.2 * 0.25 = 0; after 90 s it is 0.3, and from 180 s on it stays at 0.9.
    const double chance = MinGenieChance + (MaxGenieChance - MinGenieChance) * fraction;
    return std::clamp(chance, 0.0, 1.0);
}

// The order matters: GenieChance runs only when an offer is possible, so its clock does not start
// before the first such roll.
bool GenieView::Roll() { return CanShowGenie() && Random::Value() < GenieChance(); }

void GenieView::RollGenieNow() {
    if (!Roll()) {
        return;
    }
    AllStats::ReportGenieOffer();
    _lastGenieOfferTime = Now();
    UpdateView(true);
}

void GenieView::RollGenieNowNScheduleNextRoll() {
    RollGenieNow();
    ScheduleGenieAppearence();
}

void GenieView::ScheduleGenieAppearence() {
    // Each roll books the next one whatever its result, so the chain also goes on during a boost,
    // when the rolls simply fail.
    _nextRoll = Scheduler::After(BetweenRollDelayMs, [this] { RollGenieNowNScheduleNextRoll(); });
}

bool GenieView::Offering() const { return _inactiveState && _inactiveState->ActiveSelf(); }

bool GenieView::ShowsActive() const { return _activeState && _activeState->ActiveSelf(); }

void GenieView::EndTimeChanged(const std::optional<double>& endTime) {
    _endTime = endTime;
    // No real count is negative, so -1 forces RefreshTimer to write the text for the new end time.
    _shownSecondsLeft = -1;
    UpdateView(false);
}

void GenieView::UpdateView(bool rollSuccess) {
    // When there is neither a boost nor a successful roll, an offer already on screen is left to
    // run out.
    if (_endTime) {
        EndOffer();  // no offer while the boost runs
    } else if (rollSuccess) {
        StartScrollDownTime();
    }
    // Must come before SetShine, which reads this object's active flag through ShowsActive.
    if (SceneObject* active = _activeState.Get()) {
        active->SetActive(_endTime.has_value());
    }
    RefreshTimer();
    SetShine();
}

void GenieView::StartScrollDownTime() {
    SceneObject* offer = _inactiveState.Get();
    SceneObject* genie = _geniePulsate.Get();
    Image* fill = _timeLeftProgress.Get();
    if (offer == nullptr || genie == nullptr || fill == nullptr || offer->ActiveSelf()) {
        return;  // one offer at a time
    }
    offer->SetActive(true);
    // An older countdown would go on overwriting the fill that is reset to full here.
    _countdown.Kill();
    fill->SetFillAmount(1);
    genie->SetLocalScale({1, 1, 1});
    TweenManager& tweens = GetEngine().Tweens();
    _pulse = tweens.Scale(*genie, {PulseScale, PulseScale, 1}, PulseSec)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutSine);
    // The tween's lambdas hold a checked reference, so they do nothing if the image goes away
    // before the countdown ends.
    ComponentRef<Image> fillRef = fill;
    _countdown = tweens
                     .Float([fillRef] { return fillRef ? fillRef->FillAmount() : 0.f; },
                            [fillRef](float amount) {
                                if (fillRef) {
                                    fillRef->SetFillAmount(amount);
                                }
                            },
                            0, OfferSec)
                     .SetEase(Ease::Linear)  // a clock runs evenly
                     .SetTarget(*offer)
                     .OnComplete([this] { EndOffer(); });  // the offer lapses
}

void GenieView::EndOffer() {
    // Reached when the countdown completes and when a boost starts, so it must also work with no
    // offer showing. The pulse loops without end and can stop at any size, hence the kill and the
    // scale reset.
    _countdown.Kill();
    _pulse.Kill();
    if (SceneObject* genie = _geniePulsate.Get()) {
        genie->SetLocalScale({1, 1, 1});
    }
    if (SceneObject* offer = _inactiveState.Get()) {
        offer->SetActive(false);
    }
}

void GenieView::SetShine() {
    const bool show = _endTime && ShowsActive();
    ShowShine(show);
    // A roll cannot succeed during a boost, so the bubble pops again only when a new end time
    // arrives.
    if (show) {
        ShowFlyingText();
    }
}

void GenieView::ShowShine(bool state) {
    if (Image* shine = _shine.Get()) {
        // Stops a fade still under way, or two tweens would pull the same image's alpha in
        // different directions.
        _shineFade.Kill();
        _shineFade = GetEngine()
                         .Tweens()
                         .Fade(*shine, state ? 1.f : 0.f, ShineFadeSec)
                         .SetEase(state ? Ease::OutCubic : Ease::InCubic);
    }
}

void GenieView::ShowFlyingText() {
    Text* text = _flyingText.Get();
    SceneObject* bubble = _flyingBubble.Get();
    if (!_endTime || text == nullptr || bubble == nullptr) {
        return;
    }
    // The bubble stays as long as the active state, that is for the rest of the boost.
    text->SetText(Localization::GetValue(LocalizationKeys::FlyingTextGenieIncome));
    _bubblePop.Kill();
    // Starts small so that the pop is visible; OutBack overshoots full size slightly before
    // settling.
    bubble->SetLocalScale({0.2f, 0.2f, 1});
    _bubblePop = GetEngine().Tweens().Scale(*bubble, {1, 1, 1}, BubblePopSec).SetEase(Ease::OutBack);
}

void GenieView::RefreshTimer() {
    if (!_endTime || _timeUtils == nullptr) {
        return;
    }
    // Past the end the time left stays at 0 until the observable clears the end time.
    const double left = std::max(0.0, *_endTime - Now());
    const double seconds = std::trunc(left / 1000);
    // This runs on every fixed update, so the label is written only when the whole second changes:
    // 61,500 ms and 61,200 ms both count as 61, and 60,900 ms writes again.
    if (seconds == _shownSecondsLeft) {
        return;
    }
    _shownSecondsLeft = seconds;
    if (Text* timer = _timer.Get()) {
        timer->SetText(Formatter::FormatTimeMiliseconds(left));
    }
}

}  // namespace hb
