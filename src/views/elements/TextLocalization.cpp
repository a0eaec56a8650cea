/*
 * Finds the label in Awake and writes the translation once in Start, so a later SetKey doesn't
 * change the text by itself.
 */
#include "views/elements/TextLocalization.h"

#include "core/log/Logger.h"
#include "localization/Localization.h"

namespace hb {

void TextLocalization::Awake() { _text = Object().GetComponent<engine::Text>(); }

void TextLocalization::Start() {
    engine::Text* text = _text.Get();
    if (text == nullptr) {
        Logger::Warning("[Localization] '" + Object().Name() + "' has no label for the key " + _key);
        return;
    }
    text->SetRichText(_richText);
    text->SetText(Localization::GetValue(_key));
}

}  // namespace hb
