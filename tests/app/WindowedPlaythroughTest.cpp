#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/PngImage.h"
#include "app/RunGame.h"
#include "app/SavedGame.h"
#include "core/data/CurrencyType.h"
#include "core/data/DataReader.h"
#include "support/TempDir.h"

namespace hb {
namespace {

using testing::FromRgba;

// The playthrough as a player's finger plays it in the game window: the scripts under
// tests/app/playthrough, each a run of the game on the same save, under a virtual X display when
// there is one (else on SDL's dummy driver), on the software renderer for exact pixels. Between
// the runs the test reads the save and gives what would take hours of play to earn.
class WindowedPlaythroughTest : public ::testing::Test {
protected:
    // A small window keeps the frames cheap; half a pixel per two canvas units.
    static constexpr const char* Window = "270x480";

    /// Plays `script` with the game clock starting at `startMs`; the screenshots go to `shots`.
    void Play(const char* script, double startMs) {
        SCOPED_TRACE(script);
        const std::string display = std::system("command -v xvfb-run >/dev/null 2>&1") == 0
                                        ? "xvfb-run -a "
                                        : "SDL_VIDEODRIVER=dummy ";
        const RunResult result =
            RunGame("--data-dir " + data.Path().string() + " --window " + Window + " --start-time " +
                        std::to_string(static_cast<long long>(startMs)) + " --script " +
                        HEARTBLOOM_PLAYTHROUGH_DIR + "/" + script,
                    scratch,
                    "cd " + shots.Path().string() + " && SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy " +
                        display);
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    PlayerState Saved() const { return testing::SavedStateIn(data.Path()); }
    void Save(const PlayerState& state) {
        testing::StoreIn(data.Path()).Set(DataReader::STATE_KEY, DataReader::GetData(state));
    }
    /// Checks the pixel at `x`, `y` of the screenshot `name` (window pixels from the top left).
    void ExpectPixel(const char* name, int x, int y, unsigned rgba, int tolerance = 6) const {
        testing::PngImage shot;
        shot.Load(shots.Path() / name);
        ASSERT_TRUE(shot.Loaded()) << name;
        shot.ExpectNear(name, x, y, FromRgba(rgba), tolerance);
    }

    testing::TempDir data;
    testing::TempDir shots;
    testing::TempDir scratch;
};

TEST_F(WindowedPlaythroughTest, ANewPlayerPlaysTheWholeGameInTheWindow) {
    constexpr double NewGameMs = 1'780'308'000'000;  // 2026-06-01 10:00 UTC
    ASSERT_NO_FATAL_FAILURE(Play("1-tutorial.play", NewGameMs));
    PlayerState state = Saved();
    EXPECT_TRUE(state.TutorialComplete);
    EXPECT_TRUE(state.PruchasedItems.contains("automate1"));
    EXPECT_TRUE(state.Generators.at("place1").IsAutomated);
    EXPECT_TRUE(state.Generators.at("place2").IsActive);
    ExpectPixel("build-dialog.png", 100, 279, 0x6CC070FF);  // the build button
    ExpectPixel("build-dialog.png", 262, 40, 0x725B66FF);   // the top bar, under the shade and the dim
    ExpectPixel("tutorial-done.png", 262, 40, 0xFFFFFFFF);  // no shade left
    ExpectPixel("tutorial-done.png", 91, 150, 0xC5E7ACFF);  // the lawn between two places

    // The hearts of the places up to the sixth and the diamonds of a multiplier.
    (*state.Currency.Currencies)[CurrencyType::Soft] = 1e10;
    (*state.Currency.Currencies)[CurrencyType::Hard] = 22;
    Save(state);
    ASSERT_NO_FATAL_FAILURE(Play("2-garden.play", state.LastIngameTime + 1000));
    state = Saved();
    EXPECT_EQ(state.RebornCounter, 1);
    EXPECT_GT(state.Currency.Currencies->at(CurrencyType::Prestige), 0);
    EXPECT_FALSE(state.PruchasedItems.contains("automate2"))
        << "the fresh start clears the garden's purchases";
    EXPECT_FALSE(state.PruchasedItems.contains("place1x3"));
    EXPECT_TRUE(state.PruchasedItems.contains("freeDiamonds")) << "a day limit counts on";
    EXPECT_EQ(state.Currency.Currencies->at(CurrencyType::Hard), 22 - 20 + 5 + 5)
        << "the multiplier's 20 paid; the video's 5 and a diamond for each of five new places kept";
    EXPECT_TRUE(state.Generators.at("place1").IsActive) << "built again in the new garden";
    EXPECT_FALSE(state.Generators.at("place2").IsActive);
    ExpectPixel("skill-at-maximum.png", 37, 29, 0xFFC94AFF, 24);  // the crown, the panel at the top
    ExpectPixel("free-diamonds-video.png", 20, 400, 0x2E1B26FF);  // the video's placeholder
    ExpectPixel("free-diamonds-video.png", 135, 150, 0x877ED1FF);
    ExpectPixel("genie-active.png", 80, 462, 0x8A5CC8FF);  // the genie's time left
    ExpectPixel("new-bloom.png", 20, 100, 0xBB8FE3FF);     // the results' sky
    ExpectPixel("new-bloom.png", 135, 360, 0xFFFFFFFF);

    ASSERT_NO_FATAL_FAILURE(Play("3-return.play", state.LastIngameTime + 3'600'000));
    // The rose bed, not automated, fills one cycle (a heart) while away; the offer doubles it.
    EXPECT_EQ(Saved().Generators.at("place1").StoredCurrency, 2);
    ExpectPixel("doubled-income.png", 100, 307, 0xE84A6FFF);  // the offer's button
    ExpectPixel("back-in-the-garden.png", 100, 307, 0xB7DF9DFF);
    ExpectPixel("back-in-the-garden.png", 262, 40, 0xFFFFFFFF);
}

}  // namespace
}  // namespace hb
