#pragma once

#include <typeindex>

#include "engine/ui/Button.h"
#include "ui/BaseSceneScreen.h"
#include "ui/SettingsScreenModel.h"

namespace hb {

/// The settings, reached from the shop: the sound and haptics switches (SFXToggle,
/// HapticToggle) and a close button back to the shop. It also carries the hidden spot of the
/// debug panel.
class SettingsScreen : public BaseSceneScreen {
public:
    explicit SettingsScreen(engine::Button& closeButton) : m_closeButton(closeButton) {}

    std::type_index ViewModelType() const override { return typeid(SettingsScreenModel); }
    void Init(IViewModelProvider& viewModelProvider) override;
    /// Connects the close button.
    void SetButtons();
    /// Back to the shop.
    void Close();

protected:
    void Awake() override { SetButtons(); }

private:
    engine::ComponentRef<engine::Button> m_closeButton;
    SettingsScreenModel* m_viewModel = nullptr;
};

}  // namespace hb
