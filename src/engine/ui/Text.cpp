/*
 * Turns a string into positioned, coloured text through two caches: the string is parsed into
 * runs, and the runs are laid out into pieces. dirty_ marks the runs stale and layoutDirty_ marks
 * the layout stale, and each setter raises just the flags its value affects. Neither is rebuilt in
 * a setter; Draw does it on demand, so several changes before a draw cost one pass. The measuring
 * methods use a layout of their own and leave the drawn one alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/DrawContext.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

void Text::SetText(std::string_view text) {
    if (text != text_) {
        text_.assign(text);
        dirty_ = true;
        Changed();
    }
}

void Text::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        dirty_ = true;
        Changed();
    }
}

void Text::SetAlignment(TextAlign alignment) {
    alignment_ = alignment;
    Changed();
}

void Text::SetVerticalAlignment(VerticalAlign alignment) {
    verticalAlignment_ = alignment;
    Changed();
}

void Text::SetOverflow(TextOverflow overflow) {
    overflow_ = overflow;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    // Zero and negative spacings fall back to 1, so -2 gives 1 and lines can't collapse or stack
    // upwards.
    lineSpacing_ = spacing > 0 ? spacing : 1.f;
    Changed();
}

void Text::SetRichText(bool on) {
    if (on != richText_) {
        richText_ = on;
        dirty_ = true;
        Changed();
    }
}

void Text::SetColor(Color color) {
    if (color != GetColor()) {
        Graphic::SetColor(color);
        dirty_ = true;  // the runs carry the colour; the layout does not change
    }
}

void Text::SetStyle(const TextStyle& style) {
    // Weight is the one part of the style that Settings passes to the layout; the rest goes
    // straight to AddText, so changing it needs no new layout.
    if (style.weight != style_.weight) {
        Changed();
    }
    style_ = style;
}

void Text::SetWeight(FontWeight weight) {
    TextStyle style = style_;
    style.weight = weight;
    SetStyle(style);
}

void Text::SetBestFit(float minSize, float maxSize) {
    // Sorting the bounds lets callers pass them either way round; (60, 20) is kept as 20..60, as
    // the search in UpdateLayout needs low <= high.
    bestFit_ = BestFitRange{std::min(minSize, maxSize), std::max(minSize, maxSize)};
    Changed();
}

void Text::ClearBestFit() {
    bestFit_.reset();
    Changed();
}

// Const because parsing only fills the mutable cache. The returned reference stays the same, but
// its contents are rewritten by the first call after a change.
const std::vector<TextRun>& Text::Runs() const {
    if (dirty_) {
        if (richText_) {
            RichTextParser::Parse(text_, GetColor(), fontSize_, runs_);
        } else {
            RichTextParser::ParsePlain(text_, GetColor(), fontSize_, runs_);
        }
        dirty_ = false;
    }
    return runs_;
}

TextLayoutSettings Text::Settings(Vec2 boxSize, float pixelsPerUnit) const {
    return {boxSize, alignment_, verticalAlignment_, overflow_, lineSpacing_, style_.weight, pixelsPerUnit};
}

void Text::UpdateLayout(Vec2 boxSize, float pixelsPerUnit, const ITextMeasurer& measurer) {
    if (!layoutDirty_ && boxSize == layoutBox_ && pixelsPerUnit == layoutPixelsPerUnit_) {
        return;
    }
    layoutDirty_ = false;
    layoutBox_ = boxSize;
    layoutPixelsPerUnit_ = pixelsPerUnit;
    const std::vector<TextRun>& runs = Runs();
    const TextLayoutSettings settings = Settings(boxSize, pixelsPerUnit);
    shownScale_ = 1;
    // Sizes become scales of fontSize_, hence the check against dividing by zero. With font size
    // 40 and a range of 20..60 the search runs from 0.5 to 1.5 and tries 1.0 first.
    if (bestFit_ && fontSize_ > 0) {
        // The largest scale that fits, to a hundredth of the range.
        TextLayoutSettings fitting = settings;
        fitting.overflow = overflow_ == TextOverflow::Overflow ? TextOverflow::Overflow : TextOverflow::Wrap;
        float low = bestFit_->minSize / fontSize_;
        float high = bestFit_->maxSize / fontSize_;
        layout_.Build(runs, high, fitting, measurer);
        if (!layout_.Fits()) {
            // Seven halvings leave 1/128 of the range. low moves only to scales that fit, so it
            // stays at the minimum when nothing larger does.
            for (int step = 0; step < 7; ++step) {
                const float middle = (low + high) / 2;
                layout_.Build(runs, middle, fitting, measurer);
                (layout_.Fits() ? low : high) = middle;
            }
            high = low;
        }
        shownScale_ = high;
    }
    // The last trial may have been a scale that did not fit, and trials never cut with an
    // ellipsis, so the chosen scale is built again with the real settings.
    layout_.Build(runs, shownScale_, settings, measurer);
}

Vec2 Text::Measure(float width, TextOverflow overflow) const {
    const float pixelsPerUnit = Object().IsUi() ? GetEngine().Canvas().Scale() : 1.f;
    TextLayout layout;
    // The height can be 0 because Extent is taken before any cutting and does not depend on the
    // box height. Scale 1 means best fit is ignored here.
    TextLayoutSettings settings = Settings({width, 0}, pixelsPerUnit);
    settings.overflow = overflow;
    layout.Build(Runs(), 1, settings, GetEngine().TextMeasurer());
    return layout.Extent();
}

Vec2 Text::PreferredSize() const {
    const RectTransform* rectTransform = Object().GetRectTransform();
    const float width = rectTransform != nullptr ? rectTransform->LocalRect().width : 0;
    const Vec2 unbroken = Measure(width, TextOverflow::Overflow);
    if (rectTransform == nullptr || overflow_ == TextOverflow::Overflow) {
        return unbroken;
    }
    // The width comes from the unbroken text, so a layout group can see how wide it would like to
    // be, while the height matches the current width.
    return {unbroken.x, Measure(width, TextOverflow::Wrap).y};
}

float Text::PreferredWidth() const { return Measure(0, TextOverflow::Overflow).x; }

float Text::PreferredHeight(float width) const {
    return Measure(width, overflow_ == TextOverflow::Overflow ? TextOverflow::Overflow : TextOverflow::Wrap)
        .y;
}

void Text::Changed() {
    layoutDirty_ = true;
    Object().MarkLayoutChanged();
}

void Text::Draw(DrawContext& context) {
    const RectTransform* rectTransform = Object().GetRectTransform();
    if (rectTransform == nullptr || text_.empty()) {
        return;
    }
    const Rect box = rectTransform->LocalRect();
    UpdateLayout({box.width, box.height}, std::max(context.PixelsPerUnit(), 1e-6f), context.TextMeasurer());
    // UpdateLayout may have returned early, so a colour change is picked up here. The pieces stay
    // valid because the text they index is the same.
    const std::vector<TextRun>& runs = Runs();
    for (const TextLayout::Piece& piece : layout_.Pieces()) {
        const std::string_view text = layout_.TextOf(piece, runs);
        if (text.empty()) {
            continue;
        }
        const TextRun& run = runs[piece.run];
        const Rect rect{box.x + piece.rect.x, box.y + piece.rect.y, piece.rect.width, piece.rect.height};
        // The layout has already aligned each piece, so it is drawn from the left of its own
        // rectangle. A run of size 20 at a scale of 1.5 is drawn at 30.
        context.AddText(text, rect, run.color, run.fontSize * shownScale_, TextAlign::Left, style_);
    }
}

}  // namespace hb::engine
