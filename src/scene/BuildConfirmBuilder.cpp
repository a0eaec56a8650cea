/*
 * Builds the confirmation dialog on a shared DialogFrame, adds a container for the animated icon
 * and two texts, and registers the finished screen with the manager.
 */
#include "scene/BuildConfirmBuilder.h"

#include "engine/core/Scene.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"
#include "scene/DialogFrame.h"
#include "ui/SimpleGuiManager.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

BuildConfirmScreen& BuildConfirmBuilder::Build(GameSceneContext& context) {
    const DialogFrame frame =
        DialogFrame::Build(context, "BuildConfirmScreen", PanelSize, BuildConfirmScreen::StandInArt,
                           UiKit::kLeaf, Localization::GetValue(LocalizationKeys::BuildConfirmButton).c_str(),
                           Localization::GetValue(LocalizationKeys::NoThanks).c_str());
    // The frame exposes only the icon, so the badge is reached as its parent. The container
    // becomes the icon's sibling and stretches over the whole badge.
    SceneObject& badge = *frame.icon.Object().Parent();
    SceneObject& iconContainer = context.engine.GetScene().CreateUiObject("AnimatedIcon", &badge);
    iconContainer.Layout().Stretch();

    Text& caption = UiKit::MakeText(frame.panel, "Caption", {PanelSize.x / 2, PanelSize.y - 280}, {700, 56},
                                    UiKit::kSmallSize, FontWeight::Bold, UiKit::kLeafDeep);
    caption.SetText(Localization::GetValue(LocalizationKeys::NewPlaceAddLbl));
    // Centred at 430 and 150 high, the description ends at 505, just under the caption, which
    // starts at 512. Longer text is cut with an ellipsis.
    Text& description = UiKit::MakeText(frame.panel, "Description", {PanelSize.x / 2, PanelSize.y - 390},
                                        {PanelSize.x - 120, 150}, UiKit::kBodySize, FontWeight::Regular);
    description.SetOverflow(TextOverflow::Ellipsis);

    BuildConfirmScreen& screen = frame.root.AddComponent<BuildConfirmScreen>();
    frame.Attach(screen);
    screen.SetDescription(description);
    screen.SetAnimatedIconContainer(iconContainer);
    // Registered last, so the manager receives a screen whose parts are already set.
    context.gui.AddScreen(screen);
    return screen;
}

}  // namespace hb
