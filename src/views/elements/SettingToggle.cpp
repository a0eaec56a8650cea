/*
 * Ties a pair of on/off looks to one stored setting. Injection and enabling read the setting
 * through State and show it; a tap goes through Switch, which updates the look, calls Write and
 * saves.
 */
#include "views/elements/SettingToggle.h"

#include "engine/ui/Button.h"
#include "services/logic/LogicService.h"

namespace hb {

void SettingToggle::Inject(engine::DiContainer& container) {
    m_settingsData = &container.Resolve<SettingsData>();
    _logic = container.TryResolve<LogicService>();
    LoadState();
}

void SettingToggle::Awake() {
    // The handlers hold a reference rather than `this`, so a click after the toggle is gone does
    // nothing.
    const engine::ComponentRef<SettingToggle> self(this);
    if (auto* button = m_toggleOn->GetComponent<engine::Button>()) {
        button->OnClick().Add([self] {
            if (SettingToggle* toggle = self.Get()) {
                toggle->OffClicked();
            }
        });
    }
    if (auto* button = m_toggleOff->GetComponent<engine::Button>()) {
        button->OnClick().Add([self] {
            if (SettingToggle* toggle = self.Get()) {
                toggle->OnClicked();
            }
        });
    }
}

void SettingToggle::LoadState() {
    // Enabling may come before injection; Inject then calls this again.
    if (m_settingsData != nullptr) {
        SetView(State(*m_settingsData));
    }
}

void SettingToggle::SetView(bool on) {
    m_toggleOn->SetActive(on);
    m_toggleOff->SetActive(!on);
}

void SettingToggle::OnClicked() { Switch(true); }

void SettingToggle::OffClicked() { Switch(false); }

void SettingToggle::Switch(bool on) {
    SetView(on);
    // Without settings only the look changes.
    if (m_settingsData == nullptr) {
        return;
    }
    Write(on);
    if (_logic != nullptr) {
        _logic->Save();
    }
}

}  // namespace hb
