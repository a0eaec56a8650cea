#pragma once

#include "scene/GameSceneContext.h"
#include "views/elements/GenieView.h"

namespace hb {

/// The genie: the dialog (added to the manager, in the dialogs layer) and the genie button view
/// for the main screen. The view is built in the screens layer at the bottom right; the main
/// screen's builder moves it into its own bar (`genie.Object().SetParent(&bar)` and UiKit::Place)
/// and its screen calls `GenieView::Init(model.GenieEndTime(), model.Time(), [&model] {
/// model.ShowGenie(); })` from its own Init.
class GenieBuilder {
public:
    /// The view's size on the canvas.
    static constexpr float ButtonSize = 200;

    static GenieView& Build(GameSceneContext& context);

private:
    static GenieView& BuildView(GameSceneContext& context);
    static void BuildDialog(GameSceneContext& context);
};

}  // namespace hb
