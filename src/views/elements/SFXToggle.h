#pragma once

#include "views/elements/SettingToggle.h"

namespace hb {

/// The sound switch: sound effects on or off, with the master volume at 1 or 0 at once.
class SFXToggle : public SettingToggle {
public:
    using SettingToggle::SettingToggle;

    void SetSFX(bool on) { m_settingsData->SetsfxState(on); }

protected:
    bool State(const SettingsData& settings) const override { return settings.sfxState(); }
    void Write(bool on) override { SetSFX(on); }
};

}  // namespace hb
