/*
 * Fills one notification: replays the pop-in animation, then sets the icon and the text. Each part
 * is looked up afresh and skipped when its reference is empty, so a view without an icon still
 * shows its text.
 */
#include "views/elements/NotificationView.h"

#include "engine/core/VectorShape.h"
#include "engine/utils/IconLoader.h"
#include "views/elements/ShopIcon.h"

namespace hb {

void NotificationView::Init(const std::string& icon, const std::string& text) {
    if (engine::OneShotAnimation* animation = _animation.Get()) {
        animation->Play();
    }
    if (engine::Image* image = _icon.Get()) {
        // A name the loader doesn't know falls through to shop art, where ArtOf gives "heart" for
        // an unknown name.
        if (engine::IconLoader::LoadIcon(icon) != 0) {
            image->ClearShape();
            image->SetSprite(icon);
        } else {
            image->SetShape(engine::VectorShape::Svg(ShopIcon::ArtOf(icon)));
        }
    }
    if (engine::Text* label = _text.Get()) {
        label->SetText(text);
    }
}

}  // namespace hb
