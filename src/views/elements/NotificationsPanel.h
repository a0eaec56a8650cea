#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/utils/DiContainer.h"
#include "settings/Vibrator.h"
#include "utils/Scheduler.h"
#include "views/elements/NotificationView.h"

namespace hb {

/// Shows notifications one at a time, in arrival order: each stays WaitSeconds, then the next
/// follows after a short gap; a success pulse marks each one when haptics are there.
class NotificationsPanel : public engine::Component, public engine::IInjectable {
public:
    /// Milliseconds between one notification's end and the next one's start.
    static constexpr double GapMs = 100;

    /// Scene set-up: the view (inactive until a notification shows) and how long one stays.
    void SetView(NotificationView& view) { _notificationView = view; }
    void SetWaitSeconds(float waitSeconds) { _waitSeconds = waitSeconds; }

    /// Takes the Vibrator when the container has one.
    void Inject(engine::DiContainer& container) override { m_vibrator = container.TryResolve<Vibrator>(); }

    /// A place got faster: shown now, or queued while another one shows.
    void SpeedupNotify(const std::string& icon, const std::string& text);
    /// Shows one at once.
    void Notify(const std::string& icon, const std::string& text);
    /// Hides the one on show and forgets the queue.
    void Clear();

    bool Busy() const { return _busy; }
    std::size_t PendingCount() const { return _pending.size(); }

protected:
    void OnDestroy() override;

private:
    void End();
    void ShowView(bool shown);

    engine::ComponentRef<NotificationView> _notificationView;
    float _waitSeconds = 2.5f;
    Vibrator* m_vibrator = nullptr;
    std::deque<std::pair<std::string, std::string>> _pending;  // (icon, text)
    bool _busy = false;
    ScheduleHandle _currentAwait;
};

}  // namespace hb
