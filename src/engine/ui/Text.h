#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/DrawList.h"
#include "engine/core/ITextMeasurer.h"
#include "engine/core/TextAlign.h"
#include "engine/layout/IPreferredSize.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextRun.h"

namespace hb::engine {

/// A label: lines of text laid out in its rectangle, centred vertically and aligned
/// horizontally. With rich text on, colour and size tags apply (RichTextParser). Lines do
/// not wrap. The text is parsed again only when it, its colour or its size changes.
class Text : public Cloneable<Text, Graphic>, public IPreferredSize {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    /// Canvas units (or world units on a world object).
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment) { alignment_ = alignment; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on);
    void SetColor(Color color) override;

    /// The runs the text is drawn as (parsed on demand).
    const std::vector<TextRun>& Runs() const;
    /// The widest line and the lines' heights, in local units, measured at the canvas scale.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

protected:
    void Draw(DrawContext& context) override;

private:
    /// Fills the scratch widths and heights of the runs and lines, in local units.
    void MeasureLines(const ITextMeasurer& measurer, float pixelsPerUnit) const;

    std::string text_;
    float fontSize_ = 40;
    TextAlign alignment_ = TextAlign::Center;
    bool richText_ = true;
    mutable bool dirty_ = true;
    mutable std::vector<TextRun> runs_;
    mutable std::vector<float> runWidths_;  // scratch of MeasureLines, local units
    mutable std::vector<float> lineWidths_;
    mutable std::vector<float> lineHeights_;
};

}  // namespace hb::engine
