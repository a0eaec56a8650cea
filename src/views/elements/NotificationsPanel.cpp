/*
 * Runs a one-at-a-time queue on timers. Notify shows an entry and sets a timer for End, which
 * hides it and, if more wait, sets a gap timer that calls Notify again. Both timers share
 * _currentAwait, and _busy stays true until the queue is found empty.
 */
#include "views/elements/NotificationsPanel.h"

namespace hb {

void NotificationsPanel::SpeedupNotify(const std::string& icon, const std::string& text) {
    if (_busy) {
        _pending.emplace_back(icon, text);
        return;
    }
    Notify(icon, text);
}

void NotificationsPanel::Notify(const std::string& icon, const std::string& text) {
    if (m_vibrator != nullptr) {
        m_vibrator->Haptic(HapticTypes::Success, false);
    }
    if (NotificationView* view = _notificationView.Get()) {
        view->Init(icon, text);
    }
    ShowView(true);
    _busy = true;
    // Scheduler::After takes milliseconds: the default 2.5 s becomes 2500.
    _currentAwait = Scheduler::After(_waitSeconds * 1000.0, [this] { End(); });
}

void NotificationsPanel::End() {
    ShowView(false);
    if (_pending.empty()) {
        _busy = false;
        return;
    }
    // Still busy through the gap: what arrives meanwhile queues behind.
    _currentAwait = Scheduler::After(GapMs, [this] {
        if (_pending.empty()) {
            _busy = false;
            return;
        }
        // Moved into locals before pop_front destroys the entry, since Notify takes its strings by
        // reference.
        const auto [icon, text] = std::move(_pending.front());
        _pending.pop_front();
        Notify(icon, text);
    });
}

void NotificationsPanel::Clear() {
    // Cancels whichever timer is pending, End's or the gap's, so neither fires after the reset.
    _currentAwait.Dispose();
    ShowView(false);
    _pending.clear();
    _busy = false;
}

void NotificationsPanel::ShowView(bool shown) {
    if (NotificationView* view = _notificationView.Get()) {
        view->Object().SetActive(shown);
    }
}

void NotificationsPanel::OnDestroy() { _currentAwait.Dispose(); }

}  // namespace hb
