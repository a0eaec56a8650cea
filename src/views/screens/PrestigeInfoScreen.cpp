/*
 * Fills the two bonus labels from the model each time the dialog opens, before the base class
 * shows it, and passes the player's answer on to the same model. A missing model or label skips
 * its step, and the dialog still opens.
 */
#include "views/screens/PrestigeInfoScreen.h"

#include "core/text/Formatter.h"

namespace hb {

void PrestigeInfoScreen::SetLabels(engine::Text& oneMul, engine::Text& totalMul) {
    _oneMulLabel = &oneMul;
    _totalMulLabel = &totalMul;
}

void PrestigeInfoScreen::Show() {
    if (_model != nullptr) {
        if (engine::Text* oneMul = _oneMulLabel.Get()) {
            oneMul->SetText(Formatter::FormatBonusPercents(_model->BonusPerOne()));
        }
        if (engine::Text* totalMul = _totalMulLabel.Get()) {
            totalMul->SetText(Formatter::FormatBonusPercents(_model->CurrentIncomeMul()));
        }
    }
    AbstractDialogScreen::Show();
}

void PrestigeInfoScreen::OnResultOk() {
    if (_model != nullptr) {
        _model->GetMore();
    }
}

void PrestigeInfoScreen::OnResultCancel() {
    if (_model != nullptr) {
        _model->Close();
    }
}

}  // namespace hb
