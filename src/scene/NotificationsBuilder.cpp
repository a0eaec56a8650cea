/*
 * Builds the toast once and leaves it hidden. Build lays a new layer over the screen, puts the
 * panel component on it, then fills one pill with an icon, a text and a pop-in animation.
 * NotificationView ties the three together and the panel gets that view, so every toast of a
 * screen reuses the same objects.
 */
#include "scene/NotificationsBuilder.h"

#include <utility>

#include "engine/anim/OneShotAnimation.h"
#include "engine/core/Scene.h"
#include "views/UiKit.h"
#include "views/elements/NotificationView.h"
#include "views/elements/ShopIcon.h"

namespace hb {

using namespace engine;

namespace {

constexpr Vec2 ToastSize{800, 124};

}  // namespace

NotificationsPanel& NotificationsBuilder::Build(SceneObject& screen, Vec2 toastCentre) {
    SceneObject& holder = UiKit::MakeLayer(screen, "Notifications");
    NotificationsPanel& panel = holder.AddComponent<NotificationsPanel>();
    panel.SetWaitSeconds(WaitSec);
    Image& toast = UiKit::MakePanel(holder, "Toast", toastCentre, ToastSize, UiKit::kWhite, ToastSize.y / 2);
    VectorShape shape = *toast.Shape();
    shape.style.outlineColor = Color::FromRgba(UiKit::kLeaf);
    toast.SetShape(std::move(shape));
    SceneObject& object = toast.Object();
    Image& icon = UiKit::MakeArt(object, "Icon", {70, ToastSize.y / 2}, {92, 92}, ShopIcon::FallbackArt);
    // The text spans x 130 to 750 of the 800 wide pill, clear of the icon, which ends at 116.
    Text& text = UiKit::MakeText(object, "Text", {ToastSize.x / 2 + 40, ToastSize.y / 2 + 2},
                                 {ToastSize.x - 180, ToastSize.y - 24}, UiKit::kBodySize, FontWeight::Bold,
                                 UiKit::kLeafDeep);
    text.SetBestFit(UiKit::kSmallSize, UiKit::kBodySize);
    OneShotAnimation& appear = object.AddComponent<OneShotAnimation>();
    // The scale runs from 0.6 at t = 0 to 1.1 at t = 0.6 and back to 1 at t = 1. Both branches
    // give 1.1 where they meet, so there is no jump.
    appear.AddClip("Appear", 0.3f, [&object](float t) {
        // Grows past its size and settles, like a tap's punch.
        const float scale = t < 0.6f ? 0.6f + 0.5f * (t / 0.6f) : 1.1f - 0.1f * ((t - 0.6f) / 0.4f);
        object.SetLocalScale({scale, scale, 1});
    });
    NotificationView& view = object.AddComponent<NotificationView>();
    view.SetParts(icon, text, appear);
    panel.SetView(view);
    object.SetActive(false);
    return panel;
}

}  // namespace hb
