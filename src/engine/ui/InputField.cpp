/*
 * Edits UTF-8 text by whole code points while the field is selected. Typing, backspace and a new
 * limit all go through SetText, which cuts the text, updates the label and raises OnValueChanged.
 * Losing the selection raises OnEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/CloneMap.h"
#include "engine/core/InputState.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/EventSystem.h"

namespace hb::engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Bytes of the first `limit` code points of `text` (all of it for a limit of 0).
std::size_t PrefixBytes(std::string_view text, int limit) {
    if (limit <= 0) {
        return text.size();
    }
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only starting bytes count. With a limit of 2, "aéb" stops at b, index 3, which keeps
        // both bytes of é.
        if (!IsContinuation(text[i]) && count++ == limit) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

void InputField::SetText(std::string_view text, bool notify) {
    text = text.substr(0, PrefixBytes(text, characterLimit_));
    // Compared after the cut, so typing at the limit raises no event.
    if (text == text_) {
        return;
    }
    text_.assign(text);
    Show();
    if (notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Runs the current text through SetText again, so a lower limit cuts it at once and notifies.
    SetText(std::string(text_));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = ComponentRef<Text>(text);
    Show();
}

void InputField::Show() {
    if (Text* label = textComponent_.Get()) {
        label->SetText(text_);
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    const InputState& input = eventData.GetEventSystem().Input();
    if (input.backspacePressedThisFrame && !text_.empty()) {
        // Steps back to the start of the last code point, so a two-byte é goes as a whole.
        std::size_t end = text_.size() - 1;
        while (end > 0 && IsContinuation(text_[end])) {
            --end;
        }
        SetText(std::string_view(text_).substr(0, end));
    }
    // Comes after backspace, so a frame with both deletes old text and keeps what was typed.
    if (!input.typedText.empty()) {
        SetText(text_ + input.typedText);
    }
    // Used even when no key was pressed, but left alone when the field is not interactable.
    eventData.Use();
    if (input.submitPressedThisFrame) {
        // OnEndEdit is not raised here but in OnDeselect.
        eventData.GetEventSystem().SetSelected(nullptr, eventData);
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    onEndEdit_.Invoke(text_);
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    // The copy constructor takes over the original's label; the map can redirect it to the cloned
    // one.
    map.Remap(textComponent_);
}

}  // namespace hb::engine
