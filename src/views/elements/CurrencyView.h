#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace hb {

/// An amount label through the formatter's suffixes ("12.34K"). A new amount counts up (or down)
/// from the one shown over CountSec instead of jumping; the first one shows at once.
class CurrencyView : public engine::Component {
public:
    static constexpr float CountSec = 0.4f;

    /// Scene set-up: the label and the length the formatter keeps (5 unless set).
    void SetText(engine::Text& text) { _text = text; }
    void SetFormatLength(int formatLength) { _formatLength = formatLength; }

    /// None empties the label.
    void SetData(std::optional<double> amount);

protected:
    void Update(float dtSec) override;

private:
    void ShowAmount(double amount);

    engine::ComponentRef<engine::Text> _text;
    int _formatLength = 5;
    std::optional<double> _target;  // the amount set last
    double _from = 0;               // where the count started
    double _shown = 0;              // the amount on the label now
    float _countedSec = CountSec;   // CountSec: not counting
};

}  // namespace hb
