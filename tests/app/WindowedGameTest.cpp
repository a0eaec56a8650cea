/*
 * Runs the game with a window from the command line and judges it by its exit code, its error
 * output, its screenshot and the save it leaves. A test hands its flags to Run, which adds the
 * data directory, and Script turns play commands into a file that the flags can name.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/PngImage.h"
#include "app/RunGame.h"
#include "app/SavedGame.h"
#include "support/TempDir.h"

namespace hb {
namespace {

// The game window on SDL's dummy video driver and software renderer: no display needed.
class WindowedGameTest : public ::testing::Test {
protected:
    // The last argument replaces values that are already set, so the drivers do not depend on the
    // shell the tests were started from. The variables must be set before a run, since the game
    // inherits them.
    WindowedGameTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    RunResult Run(const std::string& flags) {
        return RunGame("--data-dir " + data.Path().string() + " " + flags, scratch);
    }
    // Each call overwrites the same play.txt, so a script must be run before the next one is
    // written. The stream is a temporary that closes at the end of its statement, so the text is
    // on disk when the path is returned.
    std::string Script(const std::string& text) const {
        const std::filesystem::path file = scratch.Path() / "play.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    std::filesystem::path Png() const { return scratch.Path() / "shot.png"; }

    testing::TempDir data;
    testing::TempDir scratch;
};

TEST_F(WindowedGameTest, FramesOrAScriptShowTheMainScreenAndTheEndSaves) {
    const struct {
        const char* what;
        std::string flags;
    } runs[] = {
        {"frames", "--frames 120 --screenshot " + Png().string()},  // after the opening bloom
        {"script", "--script " + Script("# the main screen\nwait 2\nscreenshot " + Png().string() + "\n")},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        // Without this, a second run that takes no screenshot would be judged by the picture of
        // the first.
        std::filesystem::remove(Png());
        const RunResult result = Run(run.flags);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        testing::PngImage shot;
        shot.Load(Png());
        ASSERT_TRUE(shot.Loaded());
        EXPECT_EQ(shot.Width(), 540);
        EXPECT_EQ(shot.Height(), 960);
        // Half a pixel per canvas unit. A new player's tutorial shades the screen, the white top
        // bar too, but for the hole around the first place, whose lawn shows bright.
        shot.ExpectNear("top bar under the shade", 270, 86, testing::FromRgba(0x8E7C84FF), 6);
        shot.ExpectNear("first place's lawn in the hole", 40, 600, testing::FromRgba(0xB7E09EFF), 6);
        EXPECT_GT(testing::SavedStateIn(data.Path()).LastIngameTime, 0) << "the main screen's check ran";
    }
}

TEST_F(WindowedGameTest, AScriptThatCannotBePlayedNamesItsLine) {
    const struct {
        std::string script;
        const char* message;
    } cases[] = {
        {"wait 1\ntap 540\n", "line 2: tap needs X Y, not 1 value"},
        {"tap-marker nowhere\n", "line 1: no marker \"nowhere\" is on show"},
        {"tap-object Canvas/Dialogs/BuildConfirmScreen\n",
         "line 1: no object \"Canvas/Dialogs/BuildConfirmScreen\" is on show"},  // hidden until asked for
        {"wait-for Canvas/Nowhere 0.5\n", "line 1: \"Canvas/Nowhere\" did not show within 0.5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult result = Run("--script " + Script(c.script));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace hb
