#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace hb {

/// Translates a plain label: when it starts, the Text on the same object shows the translation
/// of `Key` in the current language, markup and all (no rich text).
class TextLocalization : public engine::Component {
public:
    explicit TextLocalization(std::string key = {}) : TextLocalization(std::move(key), false) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TextLocalization>(*this);
    }

protected:
    TextLocalization(std::string key, bool richText) : _key(std::move(key)), _richText(richText) {}

    void Awake() override;
    void Start() override;

private:
    std::string _key;
    bool _richText;
    engine::ComponentRef<engine::Text> _text;  // found on the same object when created
};

}  // namespace hb
