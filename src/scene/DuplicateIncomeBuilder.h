#pragma once

#include "scene/GameSceneContext.h"
#include "views/screens/DuplicateIncomeDialog.h"

namespace hb {

/// Builds the doubled-income dialog on the dialogs layer and adds it to the manager: "Welcome
/// back" with the time away, the income in all under a heart, the places that earned it two by
/// two (largest first), a line for a failed or missing video, "Get" (the doubled amount, for a
/// video) and "No, thanks".
class DuplicateIncomeBuilder {
public:
    /// The panel before the places are listed: its height then follows their number.
    static constexpr Vec2 PanelSize{920, 1240};
    /// Places listed at most: all of them.
    static constexpr int PlaceRows = 9;

    static DuplicateIncomeDialog& Build(GameSceneContext& context);
};

}  // namespace hb
