#pragma once

#include "services/logic/LogicService.h"
#include "ui/FlowersTransition.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the reborn dialog: what a prestige reset would pay now and whether it is
/// allowed; accepting covers the screen with flowers, resets and opens the results. The logic
/// service must outlive it.
class RebornScreenModel : public IViewModel {
public:
    RebornScreenModel(LogicService& logic, SimpleGuiManager& guiManager)
        : _logic(logic), _guiManager(guiManager), _transition(guiManager) {}

    /// Prestige currency a reset would pay for the soft currency earned in the live state.
    double EarnAmount() const;
    /// The income bonus of EarnAmount alone (prestige boosts not included).
    double EarnPercents() const;
    bool CanReborn() const { return _logic.CanReborn(); }
    /// Nothing unless the reset is allowed and none is under way; else the flowers cover the
    /// screen, and once closed the reset runs, this dialog closes and the results show.
    void Reborn();
    void Close();

private:
    LogicService& _logic;
    SimpleGuiManager& _guiManager;
    FlowersTransition _transition;
};

}  // namespace hb
