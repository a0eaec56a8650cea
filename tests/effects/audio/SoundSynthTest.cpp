/*
 * Checks the sample data generated for each kind of sound: its length, loudness, quiet ends and
 * repeatability. Every test works on the vectors returned by Make, with no audio device involved.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "effects/audio/SoundSynth.h"

namespace hb {
namespace {

using SoundType = SoundTypes::SoundType;

TEST(SoundSynth, EveryKindIsAShortCleanClipOfItsLength) {
    const struct {
        SoundType type;
        double lengthSec;
    } cases[] = {{SoundType::UpgradePop, 0.12},
                 {SoundType::Collect, 0.29},
                 {SoundType::Buyed, 0.35},
                 {SoundType::DrinkBottle, 0.25},
                 {SoundType::Success, 0.65}};
    // A kind added to the synthesizer without a row in this table fails here.
    ASSERT_EQ(std::size(cases), SoundSynth::Kinds.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::vector<float> samples = SoundSynth::Make(c.type);
        // Seconds become a whole number of samples by rounding, since a product such as 0.29 times
        // the rate may fall just under an integer and be truncated.
        EXPECT_EQ(samples.size(),
                  static_cast<std::size_t>(std::lround(c.lengthSec * SoundSynth::SampleRate)));
        ASSERT_FALSE(samples.empty());
        // This has to be checked separately: std::max keeps the old peak when compared with a NaN,
        // so the loop below would miss one.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        float peak = 0;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_NEAR(peak, SoundSynth::Peak, 1e-6f);
        // Starting and ending near silence: no click at either end.
        EXPECT_LT(std::abs(samples.front()), 0.05f);
        EXPECT_LT(std::abs(samples.back()), 0.05f);
    }
}

TEST(SoundSynth, KindsSoundDifferentAndTheSameOnEveryRun) {
    for (SoundType type : SoundSynth::Kinds) {
        SCOPED_TRACE(static_cast<int>(type));
        // The two runs are compared exactly, sample by sample, so any unseeded randomness would
        // fail.
        EXPECT_EQ(SoundSynth::Make(type), SoundSynth::Make(type));
    }
    EXPECT_NE(SoundSynth::Make(SoundType::Collect), SoundSynth::Make(SoundType::UpgradePop));
    EXPECT_NE(SoundSynth::Make(SoundType::Buyed), SoundSynth::Make(SoundType::Success));
}

TEST(SoundSynth, AValueOutsideTheKindsIsAContractBreak) {
    EXPECT_THROW(SoundSynth::Make(static_cast<SoundType>(99)), std::invalid_argument);
}

}  // namespace
}  // namespace hb
