#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/DrawList.h"
#include "engine/core/ITextMeasurer.h"
#include "engine/core/TextStyle.h"
#include "engine/layout/IPreferredSize.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"

namespace hb::engine {

/// A label: text laid out in its rectangle by TextLayout (wrapped at spaces, aligned on both
/// axes, cut with an ellipsis or let run over), optionally shrunk or grown to the largest size
/// between two bounds that fits. With rich text on (off unless asked for), colour and size tags
/// apply (RichTextParser); off, "<" is shown as it is. The text is parsed again only when it,
/// its colour or its size changes, and laid out again only when something it depends on does.
class Text : public Cloneable<Text, Graphic>, public IPreferredSize {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    /// Canvas units (or world units on a world object).
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    VerticalAlign VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(VerticalAlign alignment);
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    /// Distance between baselines in font sizes (1 unless set).
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return richText_; }
    void SetRichText(bool on);
    void SetColor(Color color) override;

    /// Weight, outline and shadow (lengths in local units).
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetWeight(FontWeight weight);

    /// Best fit: the text is drawn at the largest size in minSize..maxSize (the font size
    /// scaled with its tags) that fits the rectangle without breaking a word, else at minSize.
    void SetBestFit(float minSize, float maxSize);
    void ClearBestFit();
    bool BestFit() const { return bestFit_.has_value(); }
    /// The base size the last drawing used: FontSize, or the size best fit chose.
    float ShownFontSize() const { return fontSize_ * shownScale_; }
    /// Whether the last drawing fit the rectangle: nothing cut or past its sides, no word broken.
    bool Fits() const { return layout_.Fits(); }

    /// Local units the text wants: the width of its longest line unbroken, and the height of
    /// its lines when wrapped at the rectangle's width. For layout groups.
    Vec2 PreferredSize() const;
    float PreferredWidth() const override;
    /// The height of its lines when wrapped at `width` local units.
    float PreferredHeight(float width) const override;

    /// The runs the text is drawn as (parsed on demand).
    const std::vector<TextRun>& Runs() const;

protected:
    void Draw(DrawContext& context) override;

private:
    struct BestFitRange {
        float minSize;
        float maxSize;
    };

    TextLayoutSettings Settings(Vec2 boxSize, float pixelsPerUnit) const;
    /// Lays the text out again when the box, the pixel size or a setting changed.
    void UpdateLayout(Vec2 boxSize, float pixelsPerUnit, const ITextMeasurer& measurer);
    /// Lines of the text at `width` local units, wrapped or not.
    Vec2 Measure(float width, TextOverflow overflow) const;
    void Changed();

    std::string text_;
    float fontSize_ = 40;
    TextAlign alignment_ = TextAlign::Center;
    VerticalAlign verticalAlignment_ = VerticalAlign::Middle;
    TextOverflow overflow_ = TextOverflow::Wrap;
    float lineSpacing_ = 1;
    bool richText_ = false;
    TextStyle style_;
    std::optional<BestFitRange> bestFit_;
    mutable bool dirty_ = true;
    mutable std::vector<TextRun> runs_;
    TextLayout layout_;
    bool layoutDirty_ = true;
    Vec2 layoutBox_;
    float layoutPixelsPerUnit_ = 0;
    float shownScale_ = 1;
};

}  // namespace hb::engine
