#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace hb {

/// An amount label: shows an amount through the formatter's suffixes, or nothing.
class CurrencyView : public engine::Component {
public:
    /// Scene set-up: the label, and the shortest length the formatter keeps (5 unless set).
    void SetText(engine::Text& text) { _text = text; }
    void SetFormatLength(int formatLength) { _formatLength = formatLength; }

    /// No amount: an empty label.
    void SetData(std::optional<double> amount);

private:
    engine::ComponentRef<engine::Text> _text;
    int _formatLength = 5;
};

}  // namespace hb
