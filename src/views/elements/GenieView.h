#pragma once

#include <functional>
#include <optional>

#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/utils/DiContainer.h"
#include "utils/ITimeUtils.h"
#include "utils/Scheduler.h"

namespace hb {

class IAdsService;
class LogicService;

/// The genie button of the main screen. While no genie boost runs it rolls every
/// BetweenRollDelayMs whether to offer the genie; the chance grows with the time since the last
/// offer. An offer shows for OfferSec with a shrinking countdown ring and a pulsating genie.
/// While the boost runs it shows the time left, a shine and a speech bubble. The button opens the
/// genie dialog in every state.
///
/// The scene gives it its parts; the container gives it the logic (the live player state and the
/// shop) and the ad service; the main screen calls Init with its model's genie end time.
class GenieView : public engine::Component, public engine::IInjectable {
public:
    GenieView() = default;
    ~GenieView() override { _nextRoll.Dispose(); }
    GenieView(const GenieView&) = delete;

    static constexpr double HugeTimeWithoutGenieMs = 180'000;  // the chance is highest after this
    static constexpr double BetweenRollDelayMs = HugeTimeWithoutGenieMs / 10;
    static constexpr double MinGenieChance = -0.3;  // at no time since the last offer
    static constexpr double MaxGenieChance = 0.9;
    static constexpr float OfferSec = 10;  // how long an offer stays
    /// The ad placement whose readiness allows an offer.
    static constexpr const char* Placement = "Default";

    /// What the scene builds for the view.
    struct Parts {
        engine::Button& button;
        engine::SceneObject& geniePulsate;   // the genie figure, pulsating while offered
        engine::SceneObject& inactiveState;  // the offer
        engine::Image& timeLeftProgress;     // the offer's countdown fill
        engine::SceneObject& activeState;    // shown while the boost runs
        engine::Text& timer;                 // the boost's time left
        engine::Image& shine;                // fades in while the boost runs
        engine::SceneObject& flyingBubble;   // pops up while the boost runs
        engine::Text& flyingText;            // what the bubble says
    };

    void SetParts(const Parts& parts);
    void Inject(engine::DiContainer& container) override;

    /// Follows `endTime` (the running genie boost's end, ms stamp; none while it does not run),
    /// makes the button call `onClick` and starts rolling BetweenRollDelayMs from now.
    void Init(Observable<std::optional<double>>& endTime, ITimeUtils& timeUtils,
              std::function<void()> onClick);

    /// The accelerator is open, the genie can be bought, a rewarded video is ready and no genie
    /// boost is recorded.
    bool CanShowGenie() const;
    /// The chance of the next roll: 0 for the first quarter of HugeTimeWithoutGenieMs after an
    /// offer, then growing to MaxGenieChance. The first call starts the clock.
    double GenieChance();
    /// One roll now: a success reports the offer, restarts the chance clock and shows the offer.
    void RollGenieNow();

    bool Offering() const;
    bool ShowsActive() const;

protected:
    void FixedUpdate(float /*fixedDtSec*/) override { RefreshTimer(); }

private:
    bool Roll();
    void RollGenieNowNScheduleNextRoll();
    void ScheduleGenieAppearence();
    void EndTimeChanged(const std::optional<double>& endTime);
    void UpdateView(bool rollSuccess);
    void StartScrollDownTime();
    void EndOffer();
    void SetShine();
    void ShowShine(bool state);
    void ShowFlyingText();
    void RefreshTimer();
    double Now() const { return _timeUtils->Now(); }

    engine::ComponentRef<engine::Button> _button;
    engine::ObjectRef _geniePulsate;
    engine::ObjectRef _inactiveState;
    engine::ComponentRef<engine::Image> _timeLeftProgress;
    engine::ObjectRef _activeState;
    engine::ComponentRef<engine::Text> _timer;
    engine::ComponentRef<engine::Image> _shine;
    engine::ObjectRef _flyingBubble;
    engine::ComponentRef<engine::Text> _flyingText;

    LogicService* _logic = nullptr;
    IAdsService* _ads = nullptr;
    ITimeUtils* _timeUtils = nullptr;
    std::optional<double> _endTime;
    std::optional<double> _lastGenieOfferTime;
    double _shownSecondsLeft = -1;  // what the timer shows, to write it only when it changes

    Subscription _endTimeSubscription;
    Subscription _click;
    ScheduleHandle _nextRoll;
    engine::Tween _countdown;  // the offer's fill; killing it ends nothing else
    engine::Tween _pulse;
    engine::Tween _shineFade;
    engine::Tween _bubblePop;
};

}  // namespace hb
