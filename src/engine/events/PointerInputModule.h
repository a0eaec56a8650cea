#pragma once

#include <memory>
#include <vector>

#include "core/math/Vec2.h"
#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TargetPlatform.h"
#include "engine/core/TouchState.h"
#include "engine/events/AxisEventData.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"

namespace hb::engine {

/// The standard pointer input module: touches first, the mouse when there is no touch, then
/// keyboard or pad navigation of the selected object.
///
/// Per pointer (finger or mouse button) it keeps a PointerEventData and sends, up the
/// hierarchy of the top-most hit: enter/exit while it moves, down on press, up and click (or
/// drop) on release, begin-drag/drag/end-drag once it moves beyond the drag threshold, and the
/// scroll wheel. Two presses on the same object less than kDoubleClickSec apart count as a
/// double click. A held navigation direction moves once, again after RepeatDelay() and then
/// every 1 / InputActionsPerSecond(). Pointer storage is reused, so steady frames allocate
/// nothing.
///
/// Subclasses filter pointers with CanProcessEvent and may replace the move and drag steps.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr double kDoubleClickSec = 0.3;
    static constexpr float kNavigationDeadZone = 0.6f;

    explicit PointerInputModule(EventSystem& eventSystem);

    void Process() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool IsPointerOverObject(int pointerId) const override;

    /// Navigation moves per second while a direction is held (after the repeat delay).
    float InputActionsPerSecond() const { return inputActionsPerSecond_; }
    void SetInputActionsPerSecond(float perSecond) { inputActionsPerSecond_ = perSecond; }
    /// Seconds a held direction waits before it repeats.
    float RepeatDelay() const { return repeatDelay_; }
    void SetRepeatDelay(float seconds) { repeatDelay_ = seconds; }
    /// Keeps the module active without any input device.
    bool ForceModuleActive() const { return forceModuleActive_; }
    void SetForceModuleActive(bool on) { forceModuleActive_ = on; }
    /// The system whose rules apply (the build's own unless set): on phones input goes on
    /// while the app has no focus.
    TargetPlatform GetTargetPlatform() const { return targetPlatform_; }
    void SetTargetPlatform(TargetPlatform platform) { targetPlatform_ = platform; }

    /// The object under the left mouse button's pointer, as last processed.
    virtual SceneObject* GetFocusedObject() const { return focusedObject_.Get(); }
    /// The last pointer event that pressed or released, or nullptr.
    const PointerEventData* InputPointerEvent() const { return inputPointerEvent_; }
    /// The data kept for `pointerId`, or nullptr.
    const PointerEventData* FindPointerData(int pointerId) const;

protected:
    /// Whether the pointer's events may be delivered this frame; a refused touch is skipped
    /// entirely and a refused mouse button gets no press or release.
    virtual bool CanProcessEvent(const PointerEventData& /*eventData*/) const { return true; }
    /// Whether input pauses while the app has no focus: true on desktops, false on phones.
    virtual bool ShouldIgnoreEventsOnNoFocus() const;
    /// Enter / exit as the pointer moves.
    virtual void ProcessMove(PointerEventData& eventData);
    /// Begin-drag beyond the threshold, then drag while it moves.
    virtual void ProcessDrag(PointerEventData& eventData);

    /// True when there was at least one touch.
    bool ProcessTouchEvents();
    void ProcessTouchPress(PointerEventData& eventData, bool pressed, bool released);
    void ProcessMouseEvent();
    void ProcessMousePress(PointerEventData& eventData, bool pressed, bool released);
    void ReleaseMouse(PointerEventData& eventData, SceneObject* currentOverGo);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    /// The raw navigation axes; an axis pressed this frame snaps to -1 or 1.
    Vec2 GetRawMoveVector() const;
    void HandlePointerExitAndEnter(PointerEventData& eventData, SceneObject* newEnterTarget);
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& eventData);

private:
    struct Slot {
        bool used = false;
        std::unique_ptr<PointerEventData> data;
    };

    const InputState& Input() const;
    bool FocusBlocks() const;
    PointerEventData& GetPointerData(int pointerId, bool& created);
    /// Frees a lifted finger's slot; its clicks stay for the next press of the same finger.
    void ReleasePointerData(PointerEventData& eventData);
    PointerEventData& GetTouchPointerEventData(const TouchState& touch, bool& pressed, bool& released);
    /// Updates the three mouse buttons' data (position, scroll, hit) from the left one.
    void UpdateMousePointerData();
    void Raycast(PointerEventData& eventData);
    /// The press and release steps shared by touches and mouse buttons. A touch enters its
    /// object on the press (`enterFirst`); the mouse has entered it already by moving there.
    void Press(PointerEventData& eventData, SceneObject* currentOverGo, bool enterFirst);
    void Release(PointerEventData& eventData, SceneObject* currentOverGo);
    void ClearSelection();

    std::vector<Slot> pointers_;
    PointerEventData* mouse_[3] = {nullptr, nullptr, nullptr};
    std::vector<RaycastResult> raycastResults_;  // scratch, capacity kept
    BaseEventData baseEventData_;
    AxisEventData axisEventData_;
    ObjectRef focusedObject_;
    PointerEventData* inputPointerEvent_ = nullptr;
    Vec2 lastMousePosition_;
    Vec2 mousePosition_;
    double prevActionTime_ = -1e9;  // long ago: the first navigation move goes at once
    Vec2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
    float inputActionsPerSecond_ = 10;
    float repeatDelay_ = 0.5f;
    bool forceModuleActive_ = false;
    TargetPlatform targetPlatform_ = BuildTargetPlatform();
};

}  // namespace hb::engine
