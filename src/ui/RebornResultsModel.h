#pragma once

#include <string>

#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/logic/LogicService.h"
#include "ui/FlowersTransition.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the reborn results screen: the prestige currency the latest reset paid, and the
/// way back to the main screen behind the flowers. The logic service must outlive it.
class RebornResultsModel : public IViewModel {
public:
    RebornResultsModel(LogicService& logic, SimpleGuiManager& guiManager);

    /// The amount paid by the latest reset, formatted.
    Observable<std::string>& Collected() { return _collected; }
    /// The flowers cover the screen; once closed, the main screen shows. Ignored while under way.
    void GotIt();

private:
    SimpleGuiManager& _guiManager;
    FlowersTransition _transition;
    Observable<std::string> _collected;
    Subscription _lastPrestige;
};

}  // namespace hb
