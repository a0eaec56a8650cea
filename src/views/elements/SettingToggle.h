#pragma once

#include "core/data/SettingsData.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/utils/DiContainer.h"

namespace hb {

class LogicService;

/// An on/off switch of one of the player's settings (SettingsData, saved with the player
/// state): a look for on and a look for off, each a button that flips the switch. Shows the
/// stored state once the settings are injected and whenever it is enabled; a flip writes the
/// setting and saves the state at once.
class SettingToggle : public engine::Component, public engine::IInjectable {
public:
    SettingToggle(engine::SceneObject& toggleOn, engine::SceneObject& toggleOff)
        : m_toggleOn(toggleOn), m_toggleOff(toggleOff) {}

    /// The settings record, and the logic that saves it.
    void Inject(engine::DiContainer& container) override;

    /// Shows the stored state.
    void LoadState();
    /// Shows the look of `on`.
    void SetView(bool on);
    /// The off look's button: switches on.
    void OnClicked();
    /// The on look's button: switches off.
    void OffClicked();

protected:
    void Awake() override;
    void OnEnable() override { LoadState(); }

    /// The setting this switch shows.
    virtual bool State(const SettingsData& settings) const = 0;
    /// Writes the setting.
    virtual void Write(bool on) = 0;

    SettingsData* m_settingsData = nullptr;

private:
    void Switch(bool on);

    engine::ObjectRef m_toggleOn;
    engine::ObjectRef m_toggleOff;
    LogicService* _logic = nullptr;
};

}  // namespace hb
