/*
 * Turns a label's text into runs of one colour, size and line, for drawing. Parse walks the text
 * and offers each bracketed tag to a RunBuilder, which gathers characters and emits them as a run
 * when the style changes or the line breaks. Colours and sizes have separate stacks, so the two
 * kinds of tag may close in either order. ParsePlain treats tags as text and, for a single line,
 * fills one reused run without the builder. With the builder, Finish has to come last, or the text
 * still gathered is lost.
 */
#include "engine/ui/RichTextParser.h"

#include <charconv>
#include <optional>

namespace hb::engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgba;
};

// Packed as red, green, blue, alpha from the high byte down. Names match exactly, so "Red" is not
// found and its tag stays in the text.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFFFF}, {"black", 0x000000FF},  {"red", 0xFF0000FF},    {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF}, {"grey", 0x808080FF},
};

std::string_view Unquote(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        unsigned rgba = 0;
        auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "12345G" is
        // caught only by comparing `end`.
        if (error != std::errc() || end != hex.data() + hex.size()) {
            return std::nullopt;
        }
        // Six digits get an opaque alpha: FF8000 is shifted to FF800000 and becomes FF8000FF.
        return Color::FromRgba(hex.size() == 6 ? (rgba << 8) | 0xFF : rgba);
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            return Color::FromRgba(named.rgba);
        }
    }
    return std::nullopt;
}

// Reads a size greater than zero, plain or as a share of `current`: "150%" with 20 in force gives
// 30.
std::optional<float> ParseSize(std::string_view value, float current) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Written as !(number > 0) so that NaN, which from_chars can read, is refused along with zero
    // and negatives.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(number > 0)) {
        return std::nullopt;
    }
    return percent ? current * number / 100 : number;
}

/// Builds the runs while the parser walks the text.
class RunBuilder {
public:
    RunBuilder(Color color, float fontSize, std::vector<TextRun>& runs) : runs_(runs) {
        // The given style goes in as the bottom entry of both stacks, so back() has a value
        // throughout the walk.
        runs_.clear();
        colors_.push_back(color);
        sizes_.push_back(fontSize);
    }

    void Append(char c) { text_ += c; }
    void Append(std::string_view part) { text_ += part; }

    // A break is not stored as text but as a flag on the run that follows. "a\n\nb" gives "a",
    // then an empty run and "b", both flagged; a break at the very start only flags the first run.
    void LineBreak() {
        if (!text_.empty() || newLine_) {
            Emit();
        }
        newLine_ = true;
    }

    /// Applies a tag; false when it is not one this parser knows.
    bool Apply(std::string_view tag) {
        // Closing tags count as known even when nothing is open, so they vanish from the text
        // instead of showing.
        if (tag == "/color") {
            Pop(colors_);
            return true;
        }
        if (tag == "/size") {
            Pop(sizes_);
            return true;
        }
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (name == "color") {
            // The value is parsed before anything is flushed, so a bad tag leaves the current run
            // whole and its characters join it.
            if (auto color = ParseColor(value)) {
                FlushStyled();
                colors_.push_back(*color);
                return true;
            }
        } else if (name == "size") {
            // A percentage applies to the innermost open size: two nested 50% tags take 40 to 20
            // and then to 10.
            if (auto size = ParseSize(value, sizes_.back())) {
                FlushStyled();
                sizes_.push_back(*size);
                return true;
            }
        }
        return false;
    }

    void Finish() {
        // Text ending in a break still gets a last, empty run, so the blank line is kept.
        if (!text_.empty() || newLine_) {
            Emit();
        }
    }

private:
    // A style change ends the current run; an empty one is kept back with its line break.
    void FlushStyled() {
        // In "a\n<color=red>b" the tag arrives with no text gathered; the pending break stays set
        // and goes to the red "b".
        if (!text_.empty()) {
            Emit();
        }
    }

    // The bottom entry is the text's own style and stays.
    template <class T>
    void Pop(std::vector<T>& stack) {
        if (stack.size() > 1) {
            // Flushing comes before the pop because Emit reads the style from the top of the
            // stacks, and the gathered text belongs to the style being closed.
            FlushStyled();
            stack.pop_back();
        }
    }

    void Emit() {
        runs_.push_back({std::move(text_), colors_.back(), sizes_.back(), newLine_});
        // A moved-from string has no guaranteed content, so it is cleared before more text is
        // added.
        text_.clear();
        newLine_ = false;
    }

    std::vector<TextRun>& runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::string text_;
    bool newLine_ = false;
};

}  // namespace

void RichTextParser::Parse(std::string_view text, Color color, float fontSize, std::vector<TextRun>& runs) {
    RunBuilder builder(color, fontSize, runs);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            builder.LineBreak();
            continue;
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            // If the tag is refused, only the '<' becomes text and the walk resumes right after
            // it. In "<b <color=red>x" the first bracket is therefore literal, and the colour tag
            // inside is still found.
            if (close != std::string_view::npos && builder.Apply(text.substr(i + 1, close - i - 1))) {
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        builder.Append(c);
    }
    builder.Finish();
}

void RichTextParser::ParsePlain(std::string_view text, Color color, float fontSize,
                                std::vector<TextRun>& runs) {
    if (text.find('\n') == std::string_view::npos) {
        // One line is one run: its storage is reused, so a label whose amount changes every
        // frame allocates nothing once it has been long enough.
        if (text.empty()) {
            runs.clear();
            return;
        }
        // Shrinking or growing to one keeps an existing first run and its string. That run may
        // hold an earlier style, so each field is set again.
        runs.resize(1);
        TextRun& run = runs.front();
        run.text.assign(text);
        run.color = color;
        run.fontSize = fontSize;
        run.newLine = false;
        return;
    }
    RunBuilder builder(color, fontSize, runs);
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        builder.Append(text.substr(start, end - start));
        builder.LineBreak();
        start = end + 1;
    }
    // The rest after the last break; when it is empty, Finish adds the blank last line.
    builder.Append(text.substr(start));
    builder.Finish();
}

}  // namespace hb::engine
