/*
 * Runs a screen change under the flowers cover, with the pending schedule itself serving as the
 * mark of a running transition.
 */
#include "ui/FlowersTransition.h"

#include <utility>

#include "ui/SimpleGuiManager.h"

namespace hb {

bool FlowersTransition::Run(std::function<void()> underCover) {
    if (Running()) {
        return false;
    }
    _guiManager.ShowFlowers();
    _pending = Scheduler::After(CoverMs, [this, underCover = std::move(underCover)] {
        underCover();
        _guiManager.HideFlowers();
    });
    return true;
}

}  // namespace hb
