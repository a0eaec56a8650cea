#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vec2.h"

namespace hb {

/// A script that cannot be played: the message names the line and what is wrong with it.
class GameScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One step of a script.
struct ScriptAction {
    enum class Kind { Tap, TapMarker, TapObject, Hold, HoldMarker, Swipe, Wait, WaitFor, Screenshot };

    Kind kind = Kind::Wait;
    int line = 0;        // in the script, from 1
    Vec2 from;           // canvas units: where a tap, hold or swipe starts
    Vec2 to;             // where a swipe ends
    std::string marker;  // the interface marker a tap or hold aims at
    std::string object;  // the path of the interface object a tap aims at or a wait is for
    double seconds = 0;  // how long a hold, swipe or wait lasts, at most
    std::string file;    // where a screenshot goes

    friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

/// The input script of `heartbloom --script FILE`: one action a line, words separated by blanks;
/// empty lines and lines starting with "#" are skipped. Positions are canvas units of the
/// 1080x1920 canvas, x from the left and y from the bottom; times are seconds of game time. An
/// object is named by its path from a root of the scene ("Canvas/Dialogs/BuildConfirmScreen/...").
///
///     tap X Y                    tap-marker ID            tap-object PATH
///     hold X Y SECONDS           hold-marker ID SECONDS
///     swipe X1 Y1 X2 Y2 SECONDS  wait SECONDS             wait-for PATH SECONDS
///     screenshot FILE
///
/// wait-for waits until the object is on show, at most SECONDS, and stops the script when it
/// does not show by then.
class GameScript {
public:
    /// The canvas the positions are on.
    static constexpr Vec2 CanvasSize{1080, 1920};
    /// The longest hold, swipe or wait, seconds.
    static constexpr double MaxSeconds = 3600;

    /// Throws GameScriptError naming the first line that is wrong.
    static std::vector<ScriptAction> Parse(std::string_view text);
    /// Parse on the file's text; throws GameScriptError when it cannot be read either.
    static std::vector<ScriptAction> Load(const std::filesystem::path& file);
};

}  // namespace hb
