#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hb {

/// The local ad network's ad on screen, a full-screen placeholder over the game as a real
/// network shows its own. A rewarded video counts down, then offers its reward and a close
/// button; it pays only once the countdown has run out. Skipped before that it pays nothing and
/// says so when it is gone. An interstitial counts down, then can be closed; it pays nothing.
/// The game loses focus while an ad shows and regains it as the ad closes, as it does around a
/// real network's ad; the tutorial's input filter is lifted meanwhile, since the ad covers the
/// game. The countdown runs on unscaled time.
class AdPlaceholder : public engine::Component {
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;
    static constexpr float NoticeSeconds = 2.5f;  // how long "closed early" stays

    struct Parts {
        engine::SceneObject* screen = nullptr;    // everything the ad shows; active while it shows
        engine::SceneObject* video = nullptr;     // the stand-in picture, which pulses
        engine::Image* countdownRing = nullptr;   // fills down with the countdown
        engine::Text* countdownText = nullptr;    // whole seconds left
        engine::Text* status = nullptr;           // what the countdown leads to
        engine::Button* closeButton = nullptr;    // after the countdown
        engine::Button* collectButton = nullptr;  // after the countdown: the main action
        engine::Text* collectLabel = nullptr;
        engine::Button* skipButton = nullptr;   // during a rewarded video's countdown
        engine::CanvasGroup* notice = nullptr;  // "closed early", over the game
    };

    explicit AdPlaceholder(Parts parts);

    /// Shows a rewarded video for `placement`; `end` is told once, with whether the video was
    /// watched to its end. An ad already on show is closed early first.
    void ShowRewarded(std::string placement, std::function<void(bool watched)> end);
    /// Shows an interstitial; `end` is told once it closes.
    void ShowInterstitial(std::string placement, std::function<void()> end);

    /// The close and collect buttons: ends the ad once its countdown has run out.
    void Close();
    /// The skip button: ends a rewarded video before its end, without its reward.
    void Skip();

    bool Showing() const { return _end != nullptr; }
    /// Whether the countdown of the ad on show has run out.
    bool CountdownDone() const { return _left <= 0; }
    const std::string& Placement() const { return _placement; }

protected:
    void Awake() override;
    void Update(float dtSec) override;

private:
    void Begin(std::string placement, bool rewarded, float seconds, std::function<void(bool)> end);
    void Finish(bool watched);
    void ShowCountdown();

    engine::ObjectRef _screen;
    engine::ObjectRef _video;
    engine::ComponentRef<engine::Image> _countdownRing;
    engine::ComponentRef<engine::Text> _countdownText;
    engine::ComponentRef<engine::Text> _status;
    engine::ComponentRef<engine::Button> _closeButton;
    engine::ComponentRef<engine::Button> _collectButton;
    engine::ComponentRef<engine::Text> _collectLabel;
    engine::ComponentRef<engine::Button> _skipButton;
    engine::ComponentRef<engine::CanvasGroup> _notice;

    std::string _placement;
    std::function<void(bool)> _end;  // set while an ad shows
    bool _rewarded = false;
    float _total = 0;
    float _left = 0;
    int _shownSeconds = -1;
    float _noticeLeft = 0;
    std::string _heldReceiver;  // the tutorial's input filter, lifted while an ad shows
    engine::Tween _pulse;
};

}  // namespace hb
