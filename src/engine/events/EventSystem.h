#pragma once

#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/RaycastResult.h"

namespace hb::engine {

class BaseEventData;
class Engine;
class BaseInputModule;
class PointerEventData;

/// Routes the frame's input to the scene: keeps the raycasters, the input modules and the
/// selected object. The frame loop calls Update once a frame, before the components' Update.
///
/// Modules register themselves (BaseInputModule's constructor) and must be destroyed before
/// the event system; raycasters are added by whoever builds the scene and are held through
/// handles that notice destruction.
class EventSystem {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Runs one frame: every module's UpdateModule, then picks the active module (the first
    /// supported one that wants to be active) and lets it process the input. A frame that
    /// changes the active module does not process.
    void Update(const InputState& input, double unscaledTimeSec);
    /// Update with the engine's input, unscaled clock, focus and display scale: the engine's
    /// event processor, `engine.SetEventProcessor([&] { eventSystem.Update(engine); })`.
    void Update(const Engine& engine);
    /// This frame's input and clock, for modules and handlers (an input field reads the typed text).
    const InputState& Input() const { return *input_; }
    double UnscaledTime() const { return unscaledTimeSec_; }

    /// The app's focus, from the frame loop's focus notifications.
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    void AddRaycaster(BaseRaycaster& raycaster);
    /// Fills `results` (cleared first) with the hits under the pointer, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // --- selection ---
    SceneObject* CurrentSelected() const { return selected_.Get(); }
    SceneObject* FirstSelected() const { return firstSelected_.Get(); }
    void SetFirstSelected(SceneObject* object) { firstSelected_ = ObjectRef(object); }
    /// Sends deselect to the old selection and select to the new one. A call from inside a
    /// select or deselect handler is refused with a warning.
    void SetSelected(SceneObject* object, BaseEventData& eventData);
    void SetSelected(SceneObject* object);

    /// Whether the selected object gets move, submit and cancel events.
    bool sendNavigationEvents = true;
    /// Canvas units a pointer moves before a press becomes a drag: the same share of the screen
    /// on every display (10 pixels in a 540x960 window, 20 on a 1080x1920 phone).
    float dragThresholdUnits = 20;
    /// The drag threshold in window pixels on the current display (Update(engine) takes the
    /// canvas scale; without an engine a canvas unit is a pixel).
    float DragThresholdPixels() const { return dragThresholdUnits * displayScale_; }

    BaseInputModule* CurrentInputModule() const { return currentModule_; }
    /// Whether the pointer `pointerId` is over an object (as last processed).
    bool IsPointerOverObject(int pointerId) const;

private:
    friend class BaseInputModule;
    void AddModule(BaseInputModule& module) { modules_.push_back(&module); }
    void RemoveModule(BaseInputModule& module);
    void ChangeEventModule(BaseInputModule* module);

    std::vector<ComponentRef<BaseRaycaster>> raycasters_;
    std::vector<BaseInputModule*> modules_;
    BaseInputModule* currentModule_ = nullptr;
    ObjectRef selected_;
    ObjectRef firstSelected_;
    bool selecting_ = false;
    bool focused_ = true;
    float displayScale_ = 1;
    InputState emptyInput_;
    const InputState* input_ = &emptyInput_;
    double unscaledTimeSec_ = 0;
};

}  // namespace hb::engine
