#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/reactive/Event.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace hb::engine {

/// A one-line text entry. It edits while it holds the selection (a press selects it): each
/// frame it takes the typed text and backspaces, and uses the frame's update event so that
/// the keys do not also navigate. Submit, or losing the selection, ends the edit.
class InputField : public Cloneable<InputField, Selectable>, public IUpdateSelectedHandler {
public:
    InputField() = default;
    InputField(const InputField& other)
        : Cloneable(other),
          text_(other.text_),
          characterLimit_(other.characterLimit_),
          textComponent_(other.textComponent_) {}

    const std::string& GetText() const { return text_; }
    /// Cut to the character limit; OnValueChanged is raised when it changes and `notify` is set.
    void SetText(std::string_view text, bool notify = true);
    /// Characters (code points) at most; 0 means no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    /// The label that shows the text.
    void SetTextComponent(Text* text);

    /// Raised with the text after every change.
    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    /// Raised with the text when an edit ends.
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    ComponentRef<Text> textComponent_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace hb::engine
