#pragma once

namespace hb::engine {

class EventSystem;

/// What every event carries: the event system that sent it and whether a handler used it.
/// Handlers call Use() to stop the module from acting on the event further (an input field
/// that takes the arrow keys, for example).
class BaseEventData {
public:
    explicit BaseEventData(EventSystem& eventSystem) : eventSystem_(&eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem& GetEventSystem() const { return *eventSystem_; }
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    /// Clears the used flag before the event is sent again.
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace hb::engine
