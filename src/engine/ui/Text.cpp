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
        Object().MarkLayoutChanged();
    }
}

void Text::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        dirty_ = true;
        Object().MarkLayoutChanged();
    }
}

void Text::SetRichText(bool on) {
    if (on != richText_) {
        richText_ = on;
        dirty_ = true;
        Object().MarkLayoutChanged();
    }
}

void Text::SetColor(Color color) {
    if (color != GetColor()) {
        Graphic::SetColor(color);
        dirty_ = true;
    }
}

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

void Text::MeasureLines(const ITextMeasurer& measurer, float pixelsPerUnit) const {
    const std::vector<TextRun>& runs = Runs();
    pixelsPerUnit = std::max(pixelsPerUnit, 1e-6f);
    runWidths_.clear();
    lineWidths_.clear();
    lineHeights_.clear();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i == 0 || runs[i].newLine) {
            lineWidths_.push_back(0);
            lineHeights_.push_back(0);
        }
        runWidths_.push_back(measurer.Measure(runs[i].text, runs[i].fontSize * pixelsPerUnit).x /
                             pixelsPerUnit);
        lineWidths_.back() += runWidths_.back();
        lineHeights_.back() = std::max(lineHeights_.back(), runs[i].fontSize);
    }
}

float Text::PreferredWidth() const {
    MeasureLines(GetEngine().TextMeasurer(), GetEngine().Canvas().Scale());
    return lineWidths_.empty() ? 0 : *std::max_element(lineWidths_.begin(), lineWidths_.end());
}

float Text::PreferredHeight(float /*width*/) const {
    MeasureLines(GetEngine().TextMeasurer(), GetEngine().Canvas().Scale());
    float height = 0;
    for (float line : lineHeights_) {
        height += line;
    }
    return height;
}

void Text::Draw(DrawContext& context) {
    const RectTransform* rectTransform = Object().GetRectTransform();
    const std::vector<TextRun>& runs = Runs();
    if (rectTransform == nullptr || runs.empty()) {
        return;
    }
    MeasureLines(context.TextMeasurer(), context.PixelsPerUnit());
    float blockHeight = 0;
    for (float height : lineHeights_) {
        blockHeight += height;
    }

    const Rect box = rectTransform->LocalRect();
    float top = box.y + (box.height + blockHeight) / 2;
    float x = 0;
    std::size_t line = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        if (i == 0 || run.newLine) {
            if (i != 0) {
                top -= lineHeights_[line++];
            }
            const float slack = box.width - lineWidths_[line];
            x = box.x + (alignment_ == TextAlign::Left     ? 0
                         : alignment_ == TextAlign::Center ? slack / 2
                                                           : slack);
        }
        if (run.text.empty()) {
            continue;
        }
        const float width = runWidths_[i];
        const float height = lineHeights_[line];
        context.AddText(run.text, Rect{x, top - height, width, height}, run.color, run.fontSize,
                        TextAlign::Left);
        x += width;
    }
}

}  // namespace hb::engine
