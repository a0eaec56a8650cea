#pragma once

#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the settings screen, reached from the shop.
class SettingsScreenModel : public IViewModel {
public:
    explicit SettingsScreenModel(SimpleGuiManager& simpleGuiManager) : m_simpleGuiManager(simpleGuiManager) {}

    /// Back to the shop.
    void Close();

private:
    SimpleGuiManager& m_simpleGuiManager;
};

}  // namespace hb
