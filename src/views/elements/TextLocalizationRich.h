#pragma once

#include <memory>
#include <string>

#include "views/elements/TextLocalization.h"

namespace hb {

/// Translates a rich-text label: as TextLocalization, with the translation's colour and size
/// markup applied.
class TextLocalizationRich : public TextLocalization {
public:
    explicit TextLocalizationRich(std::string key = {}) : TextLocalization(std::move(key), true) {}

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TextLocalizationRich>(*this);
    }
};

}  // namespace hb
