#pragma once

#include <string_view>

#include "core/math/Rect.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace hb {

/// The tutorial's message: a small rounded bubble on a UI object (anchored at the canvas's
/// bottom left, pivot at its centre, with a CanvasGroup) with its text and a tail. It pops up
/// with every new message and sits beside what it must not cover, its tail towards it.
class SpeechBubble : public engine::Component {
public:
    static constexpr float kMargin = 48;  // from the canvas edges
    static constexpr float kGap = 24;     // from what it keeps clear of
    static constexpr float kPopSec = 0.3f;

    /// Scene set-up: its label and its tail (a child anchored at its centre, drawn pointing down,
    /// its pivot in the middle of its base).
    void SetParts(engine::Text& label, engine::SceneObject& tail);

    /// Shows `text`, popping up; an empty text hides the bubble.
    void Say(std::string_view text);
    /// Above `avoid` when it fits there, else below it, kept on the canvas; an empty `avoid`
    /// puts it in the upper middle of the screen without a tail.
    void PlaceBeside(Rect avoid);
    Rect CanvasRect() const { return Object().Layout().CanvasRect(); }

protected:
    void Awake() override { _group = Object().GetComponent<engine::CanvasGroup>(); }
    void Update(float dtSec) override;

private:
    engine::ComponentRef<engine::Text> _label;
    engine::ObjectRef _tail;
    engine::ComponentRef<engine::CanvasGroup> _group;
    float _age = kPopSec;
};

}  // namespace hb
