/*
 * Tests Vibrator with a haptics object that records each pulse and can be made to fail, and a
 * manual scheduler that supplies the frames. The first pulse comes within the call and the
 * powered-up one on the next frame, so the list is checked around NextFrame.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "settings/Vibrator.h"
#include "support/ManualScheduler.h"

namespace hb {
namespace {

class FakeHaptics : public IHaptics {
public:
    void Haptic(HapticTypes type, bool defaultToRegularVibrate) override {
        // Recorded before the possible throw, so failed attempts are counted too.
        pulses.push_back(type);
        EXPECT_FALSE(defaultToRegularVibrate);
        if (fail) {
            throw std::runtime_error("no haptics");
        }
    }
    bool fail = false;
    std::vector<HapticTypes> pulses;
};

class VibratorTest : public ::testing::Test {
protected:
    void NextFrame() { scheduler.AdvanceMs(16); }

    testing::ManualScheduler scheduler{5'000};
    FakeHaptics haptics;
    std::shared_ptr<SettingsData> settingsData = std::make_shared<SettingsData>();
    Vibrator vibrator{settingsData, haptics};
};

TEST_F(VibratorTest, EveryKindGivesALightImpactAndPoweredUpAddsAMediumOneNextFrame) {
    vibrator.Haptic(HapticTypes::HeavyImpact, false);
    vibrator.Haptic(HapticTypes::Success, true);
    // The requested kind is not passed on: HeavyImpact and Success both come out as LightImpact.
    EXPECT_EQ(haptics.pulses, (std::vector{HapticTypes::LightImpact, HapticTypes::LightImpact}));
    NextFrame();
    EXPECT_EQ(haptics.pulses,
              (std::vector{HapticTypes::LightImpact, HapticTypes::LightImpact, HapticTypes::MediumImpact}));
}

TEST_F(VibratorTest, HapticsOffDoesNothing) {
    settingsData->hapticState = false;
    vibrator.Haptic(HapticTypes::Success, true);
    NextFrame();
    EXPECT_TRUE(haptics.pulses.empty());
}

TEST_F(VibratorTest, LibraryErrorsAreSwallowed) {
    haptics.fail = true;
    EXPECT_NO_THROW(vibrator.Haptic(HapticTypes::Success, true));
    NextFrame();
    // Both pulses threw. The second entry shows that a failure in the first does not cancel the
    // one scheduled for the next frame.
    EXPECT_EQ(haptics.pulses.size(), 2u);
}

}  // namespace
}  // namespace hb
