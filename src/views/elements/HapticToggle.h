#pragma once

#include "views/elements/SettingToggle.h"

namespace hb {

/// The haptics switch: the vibrator reads it before every pulse.
class HapticToggle : public SettingToggle {
public:
    using SettingToggle::SettingToggle;

    void SetHaptic(bool on) { m_settingsData->hapticState = on; }

protected:
    bool State(const SettingsData& settings) const override { return settings.hapticState; }
    void Write(bool on) override { SetHaptic(on); }
};

}  // namespace hb
