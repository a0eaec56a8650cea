#pragma once

#include <functional>

#include "utils/Scheduler.h"

namespace hb {

class SimpleGuiManager;

/// A change of screens behind the flowers effect: covers the screen, makes the change once the
/// cover is closed, then uncovers. One at a time: a request while one runs is ignored (a second
/// tap on the button that started it).
class FlowersTransition {
public:
    /// How long the cover takes to close, in milliseconds.
    static constexpr double CoverMs = 1500;

    explicit FlowersTransition(SimpleGuiManager& guiManager) : _guiManager(guiManager) {}
    ~FlowersTransition() { _pending.Dispose(); }
    FlowersTransition(const FlowersTransition&) = delete;
    FlowersTransition& operator=(const FlowersTransition&) = delete;

    /// False, doing nothing, while a transition runs.
    bool Run(std::function<void()> underCover);
    bool Running() const { return _pending.Pending(); }

private:
    SimpleGuiManager& _guiManager;
    ScheduleHandle _pending;
};

}  // namespace hb
