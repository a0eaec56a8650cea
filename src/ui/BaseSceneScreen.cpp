/*
 * Switches the object first and reports second, so listeners of Shown and Hidden find it already
 * switched.
 */
#include "ui/BaseSceneScreen.h"

#include "engine/core/SceneObject.h"

namespace hb {

void BaseSceneScreen::Show() {
    Object().SetActive(true);
    OnShown();
}

void BaseSceneScreen::Hide() {
    Object().SetActive(false);
    OnHidden();
}

}  // namespace hb
