#pragma once

namespace hb::engine {

class EventSystem;

/// Turns the frame's input into events. Registers itself with its event system for its
/// lifetime; the event system makes one module active at a time.
class BaseInputModule {
public:
    explicit BaseInputModule(EventSystem& eventSystem);
    virtual ~BaseInputModule();
    BaseInputModule(const BaseInputModule&) = delete;
    BaseInputModule& operator=(const BaseInputModule&) = delete;

    EventSystem& GetEventSystem() const { return *eventSystem_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    /// The active module's frame work.
    virtual void Process() = 0;
    /// Whether the module wants to become active this frame.
    virtual bool ShouldActivateModule() const { return enabled_; }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    /// Every frame on every module, before the active one processes.
    virtual void UpdateModule() {}
    /// Whether the machine has the devices the module needs.
    virtual bool IsModuleSupported() const { return true; }
    /// Whether the pointer `pointerId` is over an object.
    virtual bool IsPointerOverObject(int /*pointerId*/) const { return false; }

private:
    EventSystem* eventSystem_;
    bool enabled_ = true;
};

}  // namespace hb::engine
