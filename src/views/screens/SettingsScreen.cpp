/*
 * Fetches the settings model and forwards the close button to it; a click before Init finds no
 * model and does nothing.
 */
#include "views/screens/SettingsScreen.h"

namespace hb {

void SettingsScreen::Init(IViewModelProvider& viewModelProvider) {
    m_viewModel = viewModelProvider.Get<SettingsScreenModel>();
}

void SettingsScreen::SetButtons() {
    m_closeButton->OnClick().Add([this] { Close(); });
}

void SettingsScreen::Close() {
    if (m_viewModel != nullptr) {
        m_viewModel->Close();
    }
}

}  // namespace hb
