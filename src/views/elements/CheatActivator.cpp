#include "views/elements/CheatActivator.h"

namespace hb {

void CheatActivator::ClickHided() {
    ++clickCounter;
    CheckShow();
}

void CheatActivator::CheckShow() {
    if (clickCounter >= clickToShow) {
        Show();
    }
}

void CheatActivator::Show() {
    clickCounter = 0;
    if (CheatPanel* panel = m_cheatPanel.Get()) {
        panel->Show();  // visible, with the balances filled in
    }
}

}  // namespace hb
