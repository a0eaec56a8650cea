/*
 * Ties the amount label and the button to the model taken from the provider. The button is
 * connected even without a model, since GotIt checks for one itself, while the amount is followed
 * only when a model was found.
 */
#include "views/screens/RebornResultsScreen.h"

namespace hb {

void RebornResultsScreen::SetParts(engine::Text& value, engine::Button& button) {
    _value = &value;
    _button = &button;
}

void RebornResultsScreen::Init(IViewModelProvider& viewModelProvider) {
    _model = viewModelProvider.Get<RebornResultsModel>();
    if (engine::Button* button = _button.Get()) {
        _click = button->OnClick().Subscribe([this] { GotIt(); });
    }
    if (_model == nullptr) {
        return;
    }
    _collected = _model->Collected().Subscribe([this](const std::string& collected) {
        if (engine::Text* value = _value.Get()) {
            value->SetText(collected);
        }
    });
}

void RebornResultsScreen::GotIt() {
    if (_model != nullptr) {
        _model->GotIt();
    }
}

}  // namespace hb
