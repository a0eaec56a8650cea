/*
 * Prepares the reborn dialog from its model before the base class shows it, and turns the two
 * answers into calls on that model. The values are read once per show, so they do not follow the
 * balance while the dialog stays open. Without a model the labels keep their last texts.
 */
#include "views/screens/RebornScreen.h"

#include "core/text/Formatter.h"

namespace hb {

namespace {

constexpr int AmountLength = 5;  // characters of a number before its power suffix

}  // namespace

void RebornScreen::SetLabels(engine::Text& earnValue, engine::Text& earnPercents,
                             engine::SceneObject& avaliableState, engine::SceneObject& unavaliableState) {
    _earnValue = &earnValue;
    _earnPercents = &earnPercents;
    _avaliableState = avaliableState;
    _unavaliableState = unavaliableState;
}

void RebornScreen::Show() {
    if (_model != nullptr) {
        if (engine::Text* earnValue = _earnValue.Get()) {
            earnValue->SetText(Formatter::FormatPrice(_model->EarnAmount(), AmountLength));
        }
        if (engine::Text* earnPercents = _earnPercents.Get()) {
            earnPercents->SetText(Formatter::FormatBonusPercents(_model->EarnPercents()));
        }
        // One answer drives both objects, so the available and unavailable states can never show
        // together.
        const bool allowed = _model->CanReborn();
        if (engine::SceneObject* avaliable = _avaliableState.Get()) {
            avaliable->SetActive(allowed);
        }
        if (engine::SceneObject* unavaliable = _unavaliableState.Get()) {
            unavaliable->SetActive(!allowed);
        }
    }
    AbstractDialogScreen::Show();
}

void RebornScreen::OnResultOk() {
    if (_model != nullptr) {
        _model->Reborn();
    }
}

void RebornScreen::OnResultCancel() {
    if (_model != nullptr) {
        _model->Close();
    }
}

}  // namespace hb
