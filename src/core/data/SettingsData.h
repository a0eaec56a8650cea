#pragma once

#include "core/data/MasterVolume.h"

namespace hb {

/// The player's sound and haptics switches, stored with the player state.
class SettingsData {
public:
    static constexpr const char* TypeName = "SettingsData, Settings";

    bool hapticState = true;

    bool sfxState() const { return _sfxState; }
    /// Also sets the master volume to 1 (on) or 0 (off); reading a save calls it too.
    void SetsfxState(bool on) {
        _sfxState = on;
        MasterVolume::Set(on ? 1.f : 0.f);
    }

    template <class V>
    void VisitFields(V& v) {
        v.Property(
            "sfxState", [this] { return sfxState(); }, [this](bool on) { SetsfxState(on); });
        v("hapticState", hapticState);
    }

private:
    bool _sfxState = true;
};

}  // namespace hb
