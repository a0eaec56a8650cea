#pragma once

#include <string>

#include "engine/anim/OneShotAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hb {

/// One short notification: an icon and a line of text that pop in.
class NotificationView : public engine::Component {
public:
    /// Scene set-up.
    void SetParts(engine::Image& icon, engine::Text& text, engine::OneShotAnimation& animation) {
        _icon = icon;
        _text = text;
        _animation = animation;
    }

    /// Plays the appear animation and shows `icon` (an icon loader name, or else an item's or a
    /// place's icon name, drawn as its shop art) and `text`.
    void Init(const std::string& icon, const std::string& text);

private:
    engine::ComponentRef<engine::Image> _icon;
    engine::ComponentRef<engine::Text> _text;
    engine::ComponentRef<engine::OneShotAnimation> _animation;
};

}  // namespace hb
