/*
 * Shows the genie's boost and duration once per model and keeps the reason he cannot be summoned
 * up to date. RefreshNotice is the only writer of _blocked, the notice and the button's dimming;
 * Show, Update and OnResultOk all go through it.
 */
#include "views/screens/GenieInfoScreen.h"

#include <string>

#include "core/text/Formatter.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "localization/Localization.h"

namespace hb {

using namespace engine;

namespace {

constexpr float DimmedAlpha = 0.45f;
constexpr float NoticeShakeSec = 0.4f;

}  // namespace

void GenieInfoScreen::SetLabels(Text& percent, Text& duration, Text& notice, CanvasGroup& acceptGroup) {
    _percent = &percent;
    _duration = &duration;
    _notice = &notice;
    _acceptGroup = &acceptGroup;
}

void GenieInfoScreen::OnInit(GenieDialogModel* model) {
    _model = model;
    if (_model == nullptr) {
        return;
    }
    if (Text* percent = _percent.Get()) {
        std::string factor = "x";  // appended: g++ 12 warns wrongly on "x" + string
        factor += Formatter::FormatPrice(_model->BoostEficient(), 1);
        percent->SetText(factor);
    }
    if (Text* duration = _duration.Get()) {
        duration->SetText(Formatter::FormatTimeMiliseconds(_model->GenieDuration()));
    }
}

void GenieInfoScreen::Show() {
    // Done before the dialog appears, so it does not open with an outdated notice.
    RefreshNotice();
    AbstractDialogScreen::Show();
}

std::string GenieInfoScreen::Notice() const {
    const Text* notice = _notice.Get();
    return notice != nullptr && notice->Object().ActiveSelf() ? notice->GetText() : std::string();
}

void GenieInfoScreen::OnResultOk() {
    if (_model == nullptr) {
        return;
    }
    // Asks again at the moment of the tap, since the reason may have changed after the last
    // Update. Dimming alone does not stop a tap; this check does.
    RefreshNotice();
    if (_blocked) {
        if (Text* notice = _notice.Get()) {
            // Ends a shake still running, so quick taps do not pile up.
            GetEngine().Tweens().KillTweensOf(notice->Object(), true);
            GetEngine().Tweens().ShakePosition(notice->Object(), NoticeShakeSec, 14, 12);
        }
        return;  // stays open: the notice says why
    }
    _model->Apply(nullptr);
}

void GenieInfoScreen::OnResultCancel() {
    if (_model != nullptr) {
        _model->Close();
    }
}

void GenieInfoScreen::Update(float /*dtSec*/) { RefreshNotice(); }

void GenieInfoScreen::RefreshNotice() {
    if (_model == nullptr) {
        return;
    }
    std::optional<std::string> blocked = _model->BlockedReason();
    // Runs every frame, so labels are touched only on a change. As _blocked starts empty, an
    // unblocked first check writes nothing and relies on the notice being built hidden and the
    // button undimmed.
    if (blocked == _blocked) {
        return;
    }
    _blocked = std::move(blocked);
    if (Text* notice = _notice.Get()) {
        notice->Object().SetActive(_blocked.has_value());
        notice->SetText(_blocked ? Localization::GetValue(*_blocked) : "");
    }
    if (CanvasGroup* group = _acceptGroup.Get()) {
        group->SetAlpha(_blocked ? DimmedAlpha : 1);
    }
}

}  // namespace hb
