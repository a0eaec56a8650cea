/*
 * Lays text out in passes over two shared lists, lines_ and pieces_, where a line owns the pieces
 * from its firstPiece up to the next line's. Build fills them greedily word by word, MeasureLines
 * trims and measures them, CutToHeight may drop lines and add an ellipsis, and Position assigns
 * coordinates. The order matters: extent and fit are taken before cutting, and positions need the
 * final widths.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace hb::engine {

namespace {

constexpr float kSlack = 0.01f;  // measuring rounds to whole pixels

// UTF-8 continuation bytes have the form 10xxxxxx. Skipping them keeps cuts on character
// boundaries, so the three bytes of "…" are never separated.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Where the UTF-8 character before `end` starts.
std::size_t PreviousCharacter(std::string_view text, std::size_t end) {
    if (end == 0) {
        return 0;
    }
    --end;
    while (end > 0 && IsContinuation(text[end])) {
        --end;
    }
    return end;
}

std::size_t NextCharacter(std::string_view text, std::size_t start) {
    ++start;
    while (start < text.size() && IsContinuation(text[start])) {
        ++start;
    }
    return start;
}

std::size_t WithoutTrailingSpaces(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return end;
}

}  // namespace

float TextLayout::Measure(std::string_view text, float fontSize) const {
    if (text.empty()) {
        return 0;
    }
    const float pixelsPerUnit = settings_.pixelsPerUnit > 0 ? settings_.pixelsPerUnit : 1.f;
    // Measures at the real pixel size and converts back. At 2 pixels per unit, size 20 is measured
    // at 40, and a result of 90 pixels is 45 units.
    return measurer_->MeasureStyled(text, fontSize * pixelsPerUnit, settings_.weight).x / pixelsPerUnit;
}

// The view points into `runs` or at the constant, so it lives no longer than they do. `runs` must
// hold the same texts that were given to Build.
std::string_view TextLayout::TextOf(const Piece& piece, std::span<const TextRun> runs) const {
    if (piece.ellipsis) {
        return kEllipsis;
    }
    return std::string_view(runs[piece.run].text).substr(piece.offset, piece.length);
}

void TextLayout::Build(std::span<const TextRun> runs, float sizeScale, const TextLayoutSettings& settings,
                       const ITextMeasurer& measurer) {
    // The span and the measurer pointer are borrowed for the helper passes; the public readers do
    // not use them once Build has returned.
    runs_ = runs;
    sizeScale_ = sizeScale;
    settings_ = settings;
    measurer_ = &measurer;
    pieces_.clear();
    lines_.clear();
    brokeWord_ = false;
    const bool wrap = settings.overflow != TextOverflow::Overflow;
    const float maxWidth = settings.boxSize.x + kSlack;
    StartLine();
    for (std::uint32_t index = 0; index < runs.size(); ++index) {
        const TextRun& run = runs[index];
        // A line is already open for the first run, so its newLine flag must not add an empty one.
        if (run.newLine && index > 0) {
            StartLine();
        }
        const float size = run.fontSize * sizeScale;
        // Done before the text is looked at, so a run with no text still gives its line a height.
        lines_.back().fontSize = std::max(lines_.back().fontSize, size);
        const std::string_view text = run.text;
        std::size_t position = 0;
        while (position < text.size()) {
            // A token is a word plus the spaces after it, but only the word is tested against the
            // width. In a box of 100 with 60 used, a word of 38 fits even if its space takes the
            // line to 103; the next word then wraps.
            const std::size_t wordEnd = std::min(text.find(' ', position), text.size());
            const std::size_t tokenEnd = std::min(text.find_first_not_of(' ', wordEnd), text.size());
            const std::string_view word = text.substr(position, wordEnd - position);
            const float wordWidth = Measure(word, size);
            if (wrap && lineWidth_ > 0 && lineWidth_ + wordWidth > maxWidth) {
                StartLine();
                // The new line starts at size 0 and the run's size was applied only to the line
                // before, so it is set again here.
                lines_.back().fontSize = size;
            }
            // A word wider than the box has already been moved off a line with text on it, so the
            // cut can use the full width. The rest of the word goes round the loop again.
            if (wrap && wordWidth > maxWidth) {
                const std::size_t cut = FittingPrefix(word, size, maxWidth);
                Place(index, position, cut, Measure(word.substr(0, cut), size));
                brokeWord_ = true;
                StartLine();
                lines_.back().fontSize = size;
                position += cut;
                continue;
            }
            const std::size_t length = tokenEnd - position;
            Place(index, position, length, Measure(text.substr(position, length), size));
            position = tokenEnd;
        }
    }
    MeasureLines();
    // Judged before CutToHeight, so text that ends up with an ellipsis still counts as not
    // fitting.
    fits_ = extent_.y <= settings.boxSize.y + kSlack && (wrap || extent_.x <= maxWidth) && !brokeWord_;
    if (settings.overflow == TextOverflow::Ellipsis) {
        CutToHeight();
    }
    Position();
}

void TextLayout::StartLine() {
    lines_.push_back({static_cast<std::uint32_t>(pieces_.size()), 0, 0});
    lineWidth_ = 0;
}

// Joins a token to the previous piece when it follows on in the same run and line. "one two"
// arrives as "one " at 0 and "two" at 4 and becomes one piece of length 7, drawn in one call.
void TextLayout::Place(std::uint32_t run, std::size_t offset, std::size_t length, float width) {
    const Line& line = lines_.back();
    if (pieces_.size() > line.firstPiece) {
        Piece& last = pieces_.back();
        if (last.run == run && last.offset + last.length == offset) {
            last.length += static_cast<std::uint32_t>(length);
            lineWidth_ += width;
            return;
        }
    }
    pieces_.push_back(
        {run, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), false, {}});
    lineWidth_ += width;
}

std::size_t TextLayout::FittingPrefix(std::string_view word, float fontSize, float width) const {
    // Taking one character even if it is too wide guarantees that Build moves forward and its loop
    // ends.
    std::size_t fitting = NextCharacter(word, 0);  // at least one character per line
    while (fitting < word.size()) {
        const std::size_t next = NextCharacter(word, fitting);
        if (Measure(word.substr(0, next), fontSize) > width) {
            break;
        }
        fitting = next;
    }
    return fitting;
}

void TextLayout::MeasureLines() {
    extent_ = {};
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        Line& line = lines_[index];
        const std::size_t end = index + 1 < lines_.size() ? lines_[index + 1].firstPiece : pieces_.size();
        line.width = 0;
        for (std::size_t p = line.firstPiece; p < end; ++p) {
            Piece& piece = pieces_[p];
            // This may leave a piece of length 0, which stays in the list with no width.
            if (p + 1 == end) {  // spaces at the end of a line take no room
                piece.length = static_cast<std::uint32_t>(WithoutTrailingSpaces(TextOf(piece, runs_)));
            }
            // Joined pieces are measured whole here, replacing the sum of token widths that Build
            // used for wrapping.
            piece.rect.width = Measure(TextOf(piece, runs_), runs_[piece.run].fontSize * sizeScale_);
            line.width += piece.rect.width;
        }
        extent_.x = std::max(extent_.x, line.width);
        extent_.y += line.fontSize * settings_.lineSpacing;
    }
}

void TextLayout::CutToHeight() {
    float height = 0;
    std::size_t kept = 0;
    while (kept < lines_.size() &&
           height + lines_[kept].fontSize * settings_.lineSpacing <= settings_.boxSize.y + kSlack) {
        height += lines_[kept].fontSize * settings_.lineSpacing;
        ++kept;
    }
    if (kept == lines_.size()) {
        return;
    }
    // At least one line stays, even in a box lower than that line. With a height of 100 and three
    // lines of 40, two are kept, as the third would reach 120.
    kept = std::max<std::size_t>(kept, 1);
    // The pieces must go first, because lines_[kept] says where they end and is gone after the
    // next statement.
    pieces_.resize(kept < lines_.size() ? lines_[kept].firstPiece : pieces_.size());
    lines_.resize(kept);
    EndWithEllipsis(lines_.back());
}

void TextLayout::EndWithEllipsis(Line& line) {
    // Read before the loop below can remove the piece, so the ellipsis keeps the colour and size
    // of the text it replaces.
    const std::uint32_t run = pieces_.empty() ? 0 : pieces_.back().run;
    const float size = runs_.empty() ? line.fontSize : runs_[run].fontSize * sizeScale_;
    const float ellipsisWidth = Measure(kEllipsis, size);
    const float limit = settings_.boxSize.x - ellipsisWidth + kSlack;
    // Drops one character at a time, with any spaces that this bares, until the ellipsis has room.
    // With a box of 100 and an ellipsis of 10, a line of 97 shrinks to about 90. Pieces that
    // become empty are removed, so the ellipsis may end up alone.
    while (pieces_.size() > line.firstPiece) {
        Piece& last = pieces_.back();
        const std::string_view text = TextOf(last, runs_);
        if (line.width <= limit && WithoutTrailingSpaces(text) == text.size()) {
            break;
        }
        std::size_t end = line.width <= limit ? text.size() : PreviousCharacter(text, text.size());
        end = WithoutTrailingSpaces(text.substr(0, end));
        line.width -= last.rect.width;
        if (end == 0) {
            pieces_.pop_back();
            continue;
        }
        last.length = static_cast<std::uint32_t>(end);
        last.rect.width = Measure(text.substr(0, end), runs_[last.run].fontSize * sizeScale_);
        line.width += last.rect.width;
    }
    pieces_.push_back({run, 0, 0, true, {0, 0, ellipsisWidth, 0}});
    line.width += ellipsisWidth;
}

void TextLayout::Position() {
    // Summed again because lines may have been cut since extent_ was taken.
    float height = 0;
    for (const Line& line : lines_) {
        height += line.fontSize * settings_.lineSpacing;
    }
    const Vec2 box = settings_.boxSize;
    // The y axis points up, so `top` is the upper edge of the block. Two lines of 20 centred in a
    // height of 100 start at (100 + 40) / 2 = 70.
    float top = settings_.vertical == VerticalAlign::Top      ? box.y
                : settings_.vertical == VerticalAlign::Middle ? (box.y + height) / 2
                                                              : height;
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        const std::size_t end = index + 1 < lines_.size() ? lines_[index + 1].firstPiece : pieces_.size();
        const float advance = line.fontSize * settings_.lineSpacing;
        // Negative when the line is wider than the box: a centred line of 120 in 100 starts at -10
        // and sticks out equally on both sides.
        const float slack = box.x - line.width;
        float x = settings_.horizontal == TextAlign::Left     ? 0
                  : settings_.horizontal == TextAlign::Center ? slack / 2
                                                              : slack;
        // With size 20 and spacing 1.5 the line advances 30 and the text starts 25 below the top,
        // leaving 5 above and 5 below.
        const float bottom = top - (advance + line.fontSize) / 2;  // the text sits in the middle of its line
        for (std::size_t p = line.firstPiece; p < end; ++p) {
            Piece& piece = pieces_[p];
            piece.rect = {x, bottom, piece.rect.width, line.fontSize};
            x += piece.rect.width;
        }
        top -= advance;
    }
}

}  // namespace hb::engine
