#include "views/elements/AdPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/FillPlaceholders.h"
#include "engine/core/Engine.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "services/tutorial/InputReceiver.h"

namespace hb {
namespace {

constexpr float NoticeFadeSec = 0.3f;
constexpr float PulseScale = 1.06f;
constexpr float PulseSec = 0.6f;

}  // namespace

AdPlaceholder::AdPlaceholder(Parts parts)
    : _screen(parts.screen),
      _video(parts.video),
      _countdownRing(parts.countdownRing),
      _countdownText(parts.countdownText),
      _status(parts.status),
      _closeButton(parts.closeButton),
      _collectButton(parts.collectButton),
      _collectLabel(parts.collectLabel),
      _skipButton(parts.skipButton),
      _notice(parts.notice) {}

void AdPlaceholder::Awake() {
    // The handlers look the component up through a reference at each click, so a click that finds
    // it gone does nothing.
    const engine::ComponentRef<AdPlaceholder> self(this);
    const auto close = [self] {
        if (AdPlaceholder* ad = self.Get()) {
            ad->Close();
        }
    };
    _closeButton->OnClick().Add(close);
    _collectButton->OnClick().Add(close);
    _skipButton->OnClick().Add([self] {
        if (AdPlaceholder* ad = self.Get()) {
            ad->Skip();
        }
    });
    _screen->SetActive(false);
    _notice->Object().SetActive(false);
}

void AdPlaceholder::ShowRewarded(std::string placement, std::function<void(bool watched)> end) {
    Begin(std::move(placement), true, RewardedSeconds, std::move(end));
}

void AdPlaceholder::ShowInterstitial(std::string placement, std::function<void()> end) {
    // The wrapper drops the watched flag and is itself never empty, so Showing() holds even when
    // the caller passes no callback.
    Begin(std::move(placement), false, InterstitialSeconds, [end = std::move(end)](bool) {
        if (end) {
            end();
        }
    });
}

void AdPlaceholder::Begin(std::string placement, bool rewarded, float seconds,
                          std::function<void(bool)> end) {
    if (Showing()) {
        Finish(false);
    }
    _placement = std::move(placement);
    _end = std::move(end);
    _rewarded = rewarded;
    _total = seconds;
    _left = seconds;
    // No countdown value equals -1, so ShowCountdown below sets the texts and buttons even if the
    // last ad stopped on the same second.
    _shownSeconds = -1;
    _noticeLeft = 0;
    _notice->Object().SetActive(false);
    Object().SetAsLastSibling();  // over everything else in its layer
    _screen->SetActive(true);
    _skipButton->Object().SetActive(rewarded);
    _collectLabel->SetText(
        Localization::GetValue(rewarded ? LocalizationKeys::AdCollect : LocalizationKeys::AdClose));
    ShowCountdown();
    _pulse.Kill();
    // Starts the pulse from plain size, whatever scale the last ad's pulse left. The loop has no
    // end of its own, so Finish must kill it.
    _video->SetLocalScale({1, 1, 1});
    _pulse = GetEngine()
                 .Tweens()
                 .Scale(*_video.Get(), {PulseScale, PulseScale, 1}, PulseSec)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetEase(Ease::InOutSine)
                 .SetIgnoreTimeScale(true);
    _heldReceiver = std::exchange(InputReceiver::Reciever(), std::string());
    Object().GetScene().SendFocus(false);  // another app's window, as far as the game can tell
}

void AdPlaceholder::Close() {
    // The time left is also zero before the first ad, so CountdownDone() alone would not prove
    // that an ad is there to close.
    if (Showing() && CountdownDone()) {
        Finish(_rewarded);
    }
}

void AdPlaceholder::Skip() {
    if (!Showing() || CountdownDone()) {
        return;
    }
    Finish(false);
    if (_rewarded) {
        _notice->Object().SetActive(true);
        _notice->SetAlpha(1);
        _noticeLeft = NoticeSeconds;
    }
}

void AdPlaceholder::Finish(bool watched) {
    _pulse.Kill();
    _screen->SetActive(false);
    // The callback is taken out before it is called, so it runs once and already sees Showing() as
    // false; it can start another ad from inside.
    const std::function<void(bool)> end = std::exchange(_end, nullptr);
    // A filter set while the ad was up wins over the held one; only an empty slot gets the old
    // value back.
    if (InputReceiver::Reciever().empty()) {
        InputReceiver::Reciever() = std::exchange(_heldReceiver, std::string());
    }
    Object().GetScene().SendFocus(true);
    if (end) {
        end(watched);
    }
}

void AdPlaceholder::Update(float /*dtSec*/) {
    const float dt = GetEngine().Time().unscaledDeltaTime;
    if (Showing() && _left > 0) {
        // Stopping at exactly zero lets ShowCountdown reach its done state, and the check above
        // then ends the countdown work.
        _left = std::max(0.f, _left - dt);
        ShowCountdown();
    }
    if (_noticeLeft > 0) {
        _noticeLeft -= dt;
        // The notice stays opaque until its last 0.3 seconds, then fades: with 0.15 left the alpha
        // is 0.5.
        _notice->SetAlpha(std::clamp(_noticeLeft / NoticeFadeSec, 0.f, 1.f));
        if (_noticeLeft <= 0) {
            _notice->Object().SetActive(false);
        }
    }
}

void AdPlaceholder::ShowCountdown() {
    _countdownRing->SetFillAmount(_total > 0 ? _left / _total : 0);
    // Rounding up shows 5 at 4.2 seconds left and gives 0 only when no time is left, so the close
    // buttons appear just when Close() begins to accept them.
    const int seconds = static_cast<int>(std::ceil(_left));
    if (seconds == _shownSeconds) {
        return;  // the texts change once a second, not every frame
    }
    _shownSeconds = seconds;
    const bool done = seconds == 0;
    _countdownRing->Object().Parent()->SetActive(!done);  // the ring's track goes with it
    _closeButton->Object().SetActive(done);
    _collectButton->Object().SetActive(done);
    _skipButton->Object().SetActive(_rewarded && !done);
    _countdownText->SetText(std::to_string(seconds));
    if (done) {
        _status->SetText(_rewarded ? Localization::GetValue(LocalizationKeys::AdRewardEarned)
                                   : std::string());
        return;
    }
    const char* pattern = _rewarded ? LocalizationKeys::AdRewardIn : LocalizationKeys::AdCloseIn;
    _status->SetText(FillPlaceholders(Localization::GetValue(pattern), {std::to_string(seconds)}));
}

}  // namespace hb
