/*
 * Pins the small script language that GameScript reads: one action per line, turned into a
 * ScriptAction that remembers its line number. The first test parses a script with each kind of
 * action and compares whole structs; the second feeds bad lines and checks how the GameScriptError
 * starts; the last loads a path that cannot be read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScript.h"

namespace hb {
namespace {

using Kind = ScriptAction::Kind;

// Fields not set afterwards keep their defaults. The tests compare whole actions, so a value the
// parser puts into a field that does not belong to the action shows up as a difference.
ScriptAction Action(Kind kind, int line) {
    ScriptAction action;
    action.kind = kind;
    action.line = line;
    return action;
}

TEST(GameScript, ReadsEveryActionSkippingCommentsAndBlankLines) {
    const std::vector<ScriptAction> actions = GameScript::Parse(
        "# a new garden\n"
        "tap 540 960\n"
        "\n"
        "  tap-marker   buildPlace-1  \n"
        "hold 540 960 1.5\r\n"
        "hold-marker openUpgrade 0\n"
        "swipe 200 900 900 900 0.4\n"
        "wait 2\n"
        "screenshot /tmp/a.png\n"
        "   # indented comment\n"
        "tap 0 1920\n"
        "tap-object Canvas/Dialogs/BuildConfirmScreen/Panel/AcceptButton\n"
        "wait-for Canvas/Screens/Genie/Offer 300");
    ScriptAction tap = Action(Kind::Tap, 2);
    tap.from = {540, 960};
    ScriptAction tapMarker = Action(Kind::TapMarker, 4);
    tapMarker.marker = "buildPlace-1";
    ScriptAction hold = Action(Kind::Hold, 5);
    hold.from = {540, 960};
    hold.seconds = 1.5;
    ScriptAction holdMarker = Action(Kind::HoldMarker, 6);
    // `seconds` is left at its default, which has to equal the 0 in the script.
    holdMarker.marker = "openUpgrade";
    ScriptAction swipe = Action(Kind::Swipe, 7);
    swipe.from = {200, 900};
    swipe.to = {900, 900};
    swipe.seconds = 0.4;
    ScriptAction wait = Action(Kind::Wait, 8);
    wait.seconds = 2;
    // The canvas edges belong to the canvas: 0 1920 is accepted, while 1921 or 1081 is refused in
    // the next test.
    ScriptAction corner = Action(Kind::Tap, 11);
    corner.from = {0, 1920};
    ScriptAction tapObject = Action(Kind::TapObject, 12);
    tapObject.object = "Canvas/Dialogs/BuildConfirmScreen/Panel/AcceptButton";
    ScriptAction waitFor = Action(Kind::WaitFor, 13);
    waitFor.object = "Canvas/Screens/Genie/Offer";
    waitFor.seconds = 300;
    // Stops the test on a wrong count, since the lines below index up to 9.
    ASSERT_EQ(actions.size(), 10u);
    EXPECT_EQ(actions[0], tap);
    EXPECT_EQ(actions[1], tapMarker);
    EXPECT_EQ(actions[2], hold);
    EXPECT_EQ(actions[3], holdMarker);
    EXPECT_EQ(actions[4], swipe);
    EXPECT_EQ(actions[5], wait);
    ScriptAction screenshot = Action(Kind::Screenshot, 9);
    screenshot.file = "/tmp/a.png";
    EXPECT_EQ(actions[6], screenshot);
    EXPECT_EQ(actions[7], corner);
    EXPECT_EQ(actions[8], tapObject);
    EXPECT_EQ(actions[9], waitFor);
}

TEST(GameScript, ABadLineIsNamedWithWhatIsWrong) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"jump 1 2", "line 1: unknown action \"jump\""},
        {"wait 1\ntap 540", "line 2: tap needs X Y, not 1 value"},
        {"tap 540 960 3", "line 1: tap needs X Y, not 3 values"},
        {"tap-marker", "line 1: tap-marker needs ID, not 0 values"},
        {"swipe 1 2 3 4", "line 1: swipe needs X1 Y1 X2 Y2 SECONDS, not 4 values"},
        {"hold-marker a", "line 1: hold-marker needs ID SECONDS"},
        {"screenshot", "line 1: screenshot needs FILE"},
        {"wait-for Canvas/Screens/Genie/Offer", "line 1: wait-for needs PATH SECONDS, not 1 value"},
        {"screenshot /tmp/a b.png", "line 1: screenshot needs FILE, not 2 values"},
        {"tap 540 abc", "line 1: \"abc\" is not a number"},
        {"tap 540 1e999", "line 1: \"1e999\" is not a number"},
        {"tap 540 nan", "line 1: \"nan\" is not a number"},
        {"tap 1081 10", "line 1: 1081 10 is off the 1080x1920 canvas"},
        {"tap -1 10", "line 1: -1 10 is off the 1080x1920 canvas"},
        {"swipe 0 0 0 1921 1", "line 1: 0 1921 is off the 1080x1920 canvas"},
        {"wait -1", "line 1: \"-1\" is not a time from 0 to 3600 seconds"},
        {"hold 1 1 3601", "line 1: \"3601\" is not a time"},
        {"# fine\n\nwait 1,5", "line 3: \"1,5\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            GameScript::Parse(c.script);
            ADD_FAILURE() << "accepted";
        } catch (const GameScriptError& error) {
            // rfind from position 0 can match only at the very start, so this is a prefix test and
            // a listed message may leave out the end.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST(GameScript, AFileThatCannotBeReadIsNamed) {
    try {
        GameScript::Load("/nonexistent/play.txt");
        ADD_FAILURE() << "read";
    } catch (const GameScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/play.txt"), std::string::npos);
    }
}

}  // namespace
}  // namespace hb
