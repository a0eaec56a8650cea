#pragma once

#include "engine/core/Component.h"
#include "views/elements/CheatPanel.h"

namespace hb {

/// Opens the debug panel after `clickToShow` taps on a hidden spot; a tap elsewhere
/// (ClearCounter) starts the count again. The scene binds the spots' buttons.
class CheatActivator : public engine::Component {
public:
    explicit CheatActivator(CheatPanel& cheatPanel, int clickToShow = 5)
        : clickToShow(clickToShow), m_cheatPanel(cheatPanel) {}

    /// A tap on the hidden spot.
    void ClickHided();
    void CheckShow();
    void Show();
    void ClearCounter() { clickCounter = 0; }

    int clickToShow;
    int clickCounter = 0;

private:
    engine::ComponentRef<CheatPanel> m_cheatPanel;
};

}  // namespace hb
