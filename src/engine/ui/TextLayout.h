#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ITextMeasurer.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayoutSettings.h"

namespace hb::engine {

/// Breaks runs of text into lines inside a box and places them, measuring with any
/// ITextMeasurer (the headless one in tests). Lines break at spaces; a word wider than the box
/// breaks between characters. Buffers keep their capacity, so laying out again allocates
/// nothing once they have grown.
class TextLayout {
public:
    /// The ellipsis that ends truncated text.
    static constexpr std::string_view kEllipsis = "\u2026";

    /// One piece of a line: part of one run, or the ellipsis in that run's colour and size.
    struct Piece {
        std::uint32_t run = 0;
        std::uint32_t offset = 0;  // bytes into the run's text
        std::uint32_t length = 0;
        bool ellipsis = false;
        Rect rect;  // local units from the box's bottom left, y up; as high as the line's text
    };

    /// Lays `runs` out with every font size times `sizeScale`.
    void Build(std::span<const TextRun> runs, float sizeScale, const TextLayoutSettings& settings,
               const ITextMeasurer& measurer);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    /// The text of a piece.
    std::string_view TextOf(const Piece& piece, std::span<const TextRun> runs) const;
    /// The widest line and the height of every line, before any were cut.
    Vec2 Extent() const { return extent_; }
    /// Everything fits the box: no line below the bottom, none past the sides, no word broken.
    bool Fits() const { return fits_; }
    std::size_t LineCount() const { return lines_.size(); }

private:
    struct Line {
        std::uint32_t firstPiece = 0;
        float fontSize = 0;  // the largest on the line
        float width = 0;
    };

    float Measure(std::string_view text, float fontSize) const;
    void StartLine();
    void Place(std::uint32_t run, std::size_t offset, std::size_t length, float width);
    /// The longest prefix of `word` (whole characters, at least one) no wider than `width`.
    std::size_t FittingPrefix(std::string_view word, float fontSize, float width) const;
    void MeasureLines();
    void CutToHeight();
    void EndWithEllipsis(Line& line);
    void Position();

    std::span<const TextRun> runs_;
    float sizeScale_ = 1;
    TextLayoutSettings settings_;
    const ITextMeasurer* measurer_ = nullptr;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    float lineWidth_ = 0;  // of the line being filled
    bool brokeWord_ = false;
    Vec2 extent_;
    bool fits_ = true;
};

}  // namespace hb::engine
