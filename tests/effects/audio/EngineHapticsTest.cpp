/*
 * Checks how kinds of haptic feedback become pulses of a strength and a duration on a vibration
 * device. The tests send kinds through the adapter and read the pulses recorded by a headless
 * device, or ask PulseOf for the pulse of a kind directly. The last test puts the vibrator service
 * on top, whose second pulse comes only when the manual scheduler's clock moves.
 */
#include <optional>

#include <gtest/gtest.h>

#include "effects/audio/EngineHaptics.h"
#include "engine/headless/HeadlessHaptics.h"
#include "settings/Vibrator.h"
#include "support/ManualScheduler.h"

namespace hb {
namespace {

TEST(EngineHaptics, EveryKindButNoneIsOnePulseInRange) {
    // None is left out because it has no pulse of its own; a new kind has to be added here by hand
    // to be checked.
    const HapticTypes kinds[] = {HapticTypes::Selection,  HapticTypes::Success,     HapticTypes::Warning,
                                 HapticTypes::Failure,    HapticTypes::LightImpact, HapticTypes::MediumImpact,
                                 HapticTypes::HeavyImpact};
    for (HapticTypes kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A fresh device for each kind keeps its pulse count starting at zero.
        engine::HeadlessHaptics device;
        EngineHaptics haptics{device};
        haptics.Haptic(kind, false);
        ASSERT_EQ(device.Pulses().size(), 1u);
        EXPECT_GT(device.Pulses()[0].strength, 0.f);
        EXPECT_LE(device.Pulses()[0].strength, 1.f);
        EXPECT_GT(device.Pulses()[0].durationMs, 0);
        EXPECT_LE(device.Pulses()[0].durationMs, 200);  // a tap, not a buzz
    }
}

TEST(EngineHaptics, StrongerKindsPulseHarderAndLonger) {
    // There are two separate chains, one from selection to heavy impact and one from success to
    // failure. Nothing is required between them, so their strengths may overlap.
    const HapticTypes weakToStrong[][2] = {{HapticTypes::Selection, HapticTypes::LightImpact},
                                           {HapticTypes::LightImpact, HapticTypes::MediumImpact},
                                           {HapticTypes::MediumImpact, HapticTypes::HeavyImpact},
                                           {HapticTypes::Success, HapticTypes::Warning},
                                           {HapticTypes::Warning, HapticTypes::Failure}};
    for (const auto& pair : weakToStrong) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(pair[0]) << " < " << static_cast<int>(pair[1]));
        // PulseOf gives an optional, and dereferencing it is valid only for kinds that have a
        // pulse, so None must stay out of the table.
        const EngineHaptics::Pulse weak = *EngineHaptics::PulseOf(pair[0]);
        const EngineHaptics::Pulse strong = *EngineHaptics::PulseOf(pair[1]);
        EXPECT_LT(weak.strength, strong.strength);
        EXPECT_LT(weak.durationMs, strong.durationMs);
    }
}

TEST(EngineHaptics, NoneVibratesOnlyWhenFallingBack) {
    engine::HeadlessHaptics device;
    EngineHaptics haptics{device};
    haptics.Haptic(HapticTypes::None, false);
    EXPECT_TRUE(device.Pulses().empty());
    // The second argument permits the fallback: the same kind that was silent above now gives the
    // plain vibration.
    haptics.Haptic(HapticTypes::None, true);
    ASSERT_EQ(device.Pulses().size(), 1u);
    EXPECT_EQ(device.Pulses()[0].strength, EngineHaptics::PlainVibration.strength);
    EXPECT_EQ(device.Pulses()[0].durationMs, EngineHaptics::PlainVibration.durationMs);

    haptics.Haptic(HapticTypes::HeavyImpact, true);  // a kind of its own plays its own pulse
    ASSERT_EQ(device.Pulses().size(), 2u);
    EXPECT_EQ(device.Pulses()[1].durationMs, EngineHaptics::PulseOf(HapticTypes::HeavyImpact)->durationMs);
}

TEST(EngineHaptics, APoweredUpVibrationIsALightThenAMediumPulse) {
    // Declared first, the scheduler is still alive when the vibrator is destroyed.
    testing::ManualScheduler scheduler;
    engine::HeadlessHaptics device;
    EngineHaptics haptics{device};
    Vibrator vibrator{std::make_shared<SettingsData>(), haptics};

    // Powering up replaces the pulse of the kind asked for: Success is sent, yet a light impact
    // comes out at once.
    vibrator.Haptic(HapticTypes::Success, true);
    ASSERT_EQ(device.Pulses().size(), 1u);
    EXPECT_EQ(device.Pulses()[0].strength, EngineHaptics::PulseOf(HapticTypes::LightImpact)->strength);
    // The medium pulse is held back until 16 ms have passed on the scheduler.
    scheduler.AdvanceMs(16);
    ASSERT_EQ(device.Pulses().size(), 2u);
    EXPECT_EQ(device.Pulses()[1].strength, EngineHaptics::PulseOf(HapticTypes::MediumImpact)->strength);
}

}  // namespace
}  // namespace hb
