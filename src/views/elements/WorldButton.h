#pragma once

#include "core/reactive/Event.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"

namespace hb {

/// A button on a world object: a completed click on its collider raises OnClick, and a press
/// punches the scale of its art (the object given, else its own object).
class WorldButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerClickHandler {
public:
    static constexpr float PunchScale = 0.12f;
    static constexpr float PunchSec = 0.18f;

    /// Scene set-up: the object the press punches.
    void SetArt(engine::SceneObject& art) { _art = art; }

    Event<>& OnClick() { return _onClick; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::ObjectRef _art;
    engine::Tween _punch;
    Event<> _onClick;
};

}  // namespace hb
