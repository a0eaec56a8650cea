/*
 * Turns script text into a list of actions. Parse cuts the text into lines and words, and
 * ParseLine finds the action's row in the Forms table, whose value letters decide how many words
 * are expected, how each is read and which field it fills. Errors from a line go through
 * LineReader::Fail, which puts the line number in front; Load adds the file name before that. The
 * first bad line ends the parsing, so no partial list is returned.
 */
#include "app/GameScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace hb {
namespace {

// Extraction skips runs of white space, including the "\r" of a Windows line end, so a blank line
// gives no words and no word is ever empty.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Reads the words of one line, saying which line is wrong when one is.
class LineReader {
public:
    LineReader(int line, std::vector<std::string> words) : _line(line), _words(std::move(words)) {}

    int Line() const { return _line; }
    // Needs at least one word; Parse skips lines without any before it builds a reader.
    const std::string& Action() const { return _words.front(); }
    /// Throws unless the action has exactly the values `usage` names.
    void Expect(std::size_t values, const char* usage) const {
        if (_words.size() - 1 != values) {
            Fail(Action() + " needs " + usage + ", not " + std::to_string(_words.size() - 1) +
                 (_words.size() == 2 ? " value" : " values"));
        }
    }
    const std::string& Word(std::size_t index) const { return _words.at(index); }
    // The whole word has to be consumed, so "5s" fails although it starts with a number. The
    // finite check is separate because from_chars accepts "inf" and "nan".
    double Number(std::size_t index) const {
        const std::string& word = _words.at(index);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("\"" + word + "\" is not a number");
        }
        return value;
    }
    // Reads two words, the one at index and the next. The edges count as on the canvas: 0 and 1080
    // are both valid for x.
    Vec2 Point(std::size_t index) const {
        const Vec2 point{static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
        if (point.x < 0 || point.y < 0 || point.x > GameScript::CanvasSize.x ||
            point.y > GameScript::CanvasSize.y) {
            Fail(Word(index) + " " + Word(index + 1) + " is off the 1080x1920 canvas");
        }
        return point;
    }
    double Seconds(std::size_t index) const {
        const double seconds = Number(index);
        if (seconds < 0 || seconds > GameScript::MaxSeconds) {
            Fail("\"" + Word(index) + "\" is not a time from 0 to 3600 seconds");
        }
        return seconds;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw GameScriptError("line " + std::to_string(_line) + ": " + what);
    }

private:
    int _line;
    std::vector<std::string> _words;
};

// Each action by the values it takes, in order: P a canvas point (X Y), M a marker id, O an object
// path, S seconds, F a file. A second P is where a swipe ends.
struct ActionForm {
    const char* name;
    ScriptAction::Kind kind;
    std::string_view values;
};

// A new action needs a row here and its name in the message for unknown actions. A new value
// letter also needs a branch in Usage and a case in ParseLine, as both treat letters they don't
// know as a file.
constexpr ActionForm Forms[] = {
    {"tap", ScriptAction::Kind::Tap, "P"},
    {"tap-marker", ScriptAction::Kind::TapMarker, "M"},
    {"tap-object", ScriptAction::Kind::TapObject, "O"},
    {"hold", ScriptAction::Kind::Hold, "PS"},
    {"hold-marker", ScriptAction::Kind::HoldMarker, "MS"},
    {"swipe", ScriptAction::Kind::Swipe, "PPS"},
    {"wait", ScriptAction::Kind::Wait, "S"},
    {"wait-for", ScriptAction::Kind::WaitFor, "OS"},
    {"screenshot", ScriptAction::Kind::Screenshot, "F"},
};

// "X1 Y1 X2 Y2 SECONDS" for "PPS".
std::string Usage(std::string_view values) {
    std::string usage;
    int points = 0;
    for (const char value : values) {
        usage += usage.empty() ? "" : " ";
        if (value == 'P') {
            ++points;
            // Points are numbered only when two stand side by side: "PS" gives "X Y SECONDS"
            // without numbers.
            const std::string index =
                values.find("PP") != std::string_view::npos ? std::to_string(points) : "";
            usage += "X" + index + " Y" + index;
        } else {
            usage += value == 'M' ? "ID" : value == 'O' ? "PATH" : value == 'S' ? "SECONDS" : "FILE";
        }
    }
    return usage;
}

ScriptAction ParseLine(const LineReader& reader) {
    const ActionForm* form = nullptr;
    for (const ActionForm& candidate : Forms) {
        if (reader.Action() == candidate.name) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        reader.Fail("unknown action \"" + reader.Action() +
                    "\" (tap, tap-marker, tap-object, hold, hold-marker, swipe, wait, wait-for, screenshot)");
    }
    // A point takes two words and the other values one, so each P is counted twice: "PPS" has 3
    // letters and 2 points, which makes 5 words.
    const std::size_t words = form->values.size() + static_cast<std::size_t>(std::count(
                                                        form->values.begin(), form->values.end(), 'P'));
    reader.Expect(words, Usage(form->values).c_str());
    ScriptAction action;
    action.kind = form->kind;
    action.line = reader.Line();
    // Word 0 is the action itself, so the values start at 1. The count was checked above, which
    // keeps the index within the line.
    std::size_t word = 1;
    bool pointRead = false;
    for (const char value : form->values) {
        switch (value) {
            // The first point goes to from and a second one to to.
            case 'P':
                (pointRead ? action.to : action.from) = reader.Point(word);
                pointRead = true;
                word += 2;
                break;
            case 'M':
                action.marker = reader.Word(word++);
                break;
            case 'O':
                action.object = reader.Word(word++);
                break;
            case 'S':
                action.seconds = reader.Seconds(word++);
                break;
            default:
                action.file = reader.Word(word++);
                break;
        }
    }
    return action;
}

}  // namespace

std::vector<ScriptAction> GameScript::Parse(std::string_view text) {
    std::vector<ScriptAction> actions;
    int line = 0;
    std::size_t start = 0;
    // A missing newline makes end the text's size, and start then passes it, which ends the loop.
    // For "wait 1\nwait 2" (13 characters) start goes 0, 7, 14.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Counted before the skip below, so blank and comment lines keep the numbers in step with
        // the file.
        ++line;
        std::vector<std::string> words = Words(text.substr(start, end - start));
        start = end + 1;
        // Only the first word is tested: an indented "#" still marks a comment, but one after an
        // action counts as a value.
        if (words.empty() || words.front().front() == '#') {
            continue;
        }
        actions.push_back(ParseLine(LineReader(line, std::move(words))));
    }
    return actions;
}

std::vector<ScriptAction> GameScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw GameScriptError("cannot read the script " + file.string());
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return Parse(text);
    } catch (const GameScriptError& error) {
        throw GameScriptError(file.string() + ", " + error.what());
    }
}

}  // namespace hb
