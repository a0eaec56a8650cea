/*
 * Turns touch, mouse and navigation input into events on scene objects. Process updates the
 * selected object, handles touches or else the mouse, and ends with navigation. For a pointer, a
 * raycast finds the top object, and the press, release, hover and drag steps compare it with what
 * the pointer's data remembers from earlier frames. That data lives in reusable slots found by
 * pointer id, and holds objects as ObjectRefs because handlers may destroy them between steps.
 */
#include "engine/events/PointerInputModule.h"

#include <cmath>

#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/MoveDirection.h"

namespace hb::engine {
namespace {

constexpr float kEpsilon = 1e-6f;
// Navigation times are compared with this slack so that a frame landing on the repeat time moves.
constexpr double kTimeSlackSec = 1e-6;

bool Approximately(float value) { return std::fabs(value) < kEpsilon; }

// Compares squared lengths. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
// starts the drag; (6, 7) gives 85 and does not.
bool ShouldStartDrag(Vec2 pressPosition, Vec2 position, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) {
        return true;
    }
    Vec2 moved = pressPosition - position;
    return Vec2::Dot(moved, moved) >= threshold * threshold;
}

}  // namespace

PointerInputModule::PointerInputModule(EventSystem& eventSystem)
    : BaseInputModule(eventSystem), baseEventData_(eventSystem), axisEventData_(eventSystem) {}

const InputState& PointerInputModule::Input() const { return GetEventSystem().Input(); }

bool PointerInputModule::ShouldIgnoreEventsOnNoFocus() const { return !IsPhone(targetPlatform_); }

bool PointerInputModule::FocusBlocks() const {
    return !GetEventSystem().IsFocused() && ShouldIgnoreEventsOnNoFocus();
}

// --- module lifecycle ---

void PointerInputModule::UpdateModule() {
    // Process does nothing while focus blocks, so a drag in progress is finished here; otherwise
    // the dragged object would get no end-drag event until focus returns.
    if (FocusBlocks()) {
        if (inputPointerEvent_ != nullptr && inputPointerEvent_->pointerDrag &&
            inputPointerEvent_->dragging) {
            Raycast(*inputPointerEvent_);  // the hit of its last frame may be gone
            ReleaseMouse(*inputPointerEvent_, inputPointerEvent_->pointerCurrentRaycast.object.Get());
        }
        // Has to follow ReleaseMouse, because Release stores the pointer here again. Once null,
        // later frames without focus skip the block above.
        inputPointerEvent_ = nullptr;
        return;
    }
    lastMousePosition_ = mousePosition_;
    mousePosition_ = Input().mousePosition;
}

bool PointerInputModule::IsModuleSupported() const {
    const InputState& input = Input();
    return forceModuleActive_ || input.mousePresent || input.touchSupported || !input.touches.empty();
}

bool PointerInputModule::ShouldActivateModule() const {
    if (!BaseInputModule::ShouldActivateModule()) {
        return false;
    }
    const InputState& input = Input();
    Vec2 moved = mousePosition_ - lastMousePosition_;
    return forceModuleActive_ || input.submitPressedThisFrame || input.cancelPressedThisFrame ||
           !Approximately(input.horizontalAxis) || !Approximately(input.verticalAxis) ||
           Vec2::Dot(moved, moved) > 0 || input.mousePressedThisFrame[0] || !input.touches.empty();
}

void PointerInputModule::ActivateModule() {
    if (FocusBlocks()) {
        return;
    }
    BaseInputModule::ActivateModule();
    // Equal positions make the movement zero, so travel from before the activation does not count
    // as mouse movement.
    mousePosition_ = lastMousePosition_ = Input().mousePosition;
    EventSystem& eventSystem = GetEventSystem();
    SceneObject* toSelect = eventSystem.CurrentSelected();
    if (toSelect == nullptr) {
        toSelect = eventSystem.FirstSelected();
    }
    baseEventData_.Reset();
    eventSystem.SetSelected(toSelect, baseEventData_);
}

void PointerInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    ClearSelection();
}

void PointerInputModule::ClearSelection() {
    // Exit events go out while the slot still holds its hovered list, which Clear then empties.
    // Clear also drops the click history, so the next press counts as a first click.
    for (Slot& slot : pointers_) {
        if (slot.used) {
            HandlePointerExitAndEnter(*slot.data, nullptr);
            slot.used = false;
            slot.data->Clear();
        }
    }
    mouse_[0] = mouse_[1] = mouse_[2] = nullptr;
    inputPointerEvent_ = nullptr;
    baseEventData_.Reset();
    GetEventSystem().SetSelected(nullptr, baseEventData_);
}

void PointerInputModule::Process() {
    if (FocusBlocks()) {
        return;
    }
    bool usedEvent = SendUpdateEventToSelectedObject();
    // Touches come first, and a frame with even one touch leaves the mouse out, so a tap that also
    // arrives as mouse input is not handled twice.
    if (!ProcessTouchEvents() && Input().mousePresent) {
        ProcessMouseEvent();
    }
    if (GetEventSystem().sendNavigationEvents) {
        if (!usedEvent) {
            usedEvent = SendMoveEventToSelectedObject();
        }
        if (!usedEvent) {
            SendSubmitEventToSelectedObject();
        }
    }
}

// --- pointer storage ---

PointerEventData& PointerInputModule::GetPointerData(int pointerId, bool& created) {
    // A slot in use for this id wins outright. Next comes a free slot last held by the same id,
    // because its clicks survive the reuse, then the first free slot, then a new one. So a finger
    // that lifts and taps again gets its old slot back even when an earlier slot is free, and its
    // clickCount can reach 2.
    Slot* freeSlot = nullptr;
    Slot* sameFinger = nullptr;  // free, last used by this pointer: it keeps the clicks
    for (Slot& slot : pointers_) {
        if (slot.used && slot.data->pointerId == pointerId) {
            created = false;
            return *slot.data;
        }
        if (!slot.used && freeSlot == nullptr) {
            freeSlot = &slot;
        }
        if (!slot.used && sameFinger == nullptr && slot.data->pointerId == pointerId) {
            sameFinger = &slot;
        }
    }
    if (sameFinger != nullptr) {
        sameFinger->data->ClearKeepingClicks();
        freeSlot = sameFinger;
    } else {
        if (freeSlot == nullptr) {
            // Growing the vector moves the slots but not the event data they own, so references
            // handed out earlier stay valid.
            pointers_.push_back({false, std::make_unique<PointerEventData>(GetEventSystem())});
            freeSlot = &pointers_.back();
        }
        freeSlot->data->Clear();
        freeSlot->data->pointerId = pointerId;
    }
    freeSlot->used = true;
    created = true;
    return *freeSlot->data;
}

const PointerEventData* PointerInputModule::FindPointerData(int pointerId) const {
    for (const Slot& slot : pointers_) {
        if (slot.used && slot.data->pointerId == pointerId) {
            return slot.data.get();
        }
    }
    return nullptr;
}

// Frees the slot without touching its data: the id and the clicks stay for GetPointerData to find
// when the finger returns.
void PointerInputModule::ReleasePointerData(PointerEventData& eventData) {
    for (Slot& slot : pointers_) {
        if (slot.data.get() == &eventData) {
            slot.used = false;
        }
    }
}

bool PointerInputModule::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = FindPointerData(pointerId);
    return data != nullptr && data->pointerEnter;
}

void PointerInputModule::Raycast(PointerEventData& eventData) {
    GetEventSystem().RaycastAll(eventData, raycastResults_);
    eventData.pointerCurrentRaycast = raycastResults_.empty() ? RaycastResult{} : raycastResults_.front();
    raycastResults_.clear();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const TouchState& touch, bool& pressed,
                                                               bool& released) {
    bool created = false;
    PointerEventData& data = GetPointerData(touch.fingerId, created);
    data.Reset();
    pressed = created || touch.pressedThisFrame;
    released = touch.releasedThisFrame;
    if (created) {
        data.position = touch.position;
    }
    // A press starts with no movement. Otherwise the delta must be taken before the position is
    // overwritten: from (10, 20) to (13, 24) it is (3, 4).
    data.delta = pressed ? Vec2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    Raycast(data);
    return data;
}

void PointerInputModule::UpdateMousePointerData() {
    static constexpr int kIds[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    for (int i = 0; i < 3; ++i) {
        bool created = false;
        mouse_[i] = &GetPointerData(kIds[i], created);
        mouse_[i]->Reset();
        // A fresh slot has position zero; without this the first delta would be the whole distance
        // from (0, 0).
        if (created) {
            mouse_[i]->position = Input().mousePosition;
        }
    }
    PointerEventData& left = *mouse_[0];
    Vec2 position = Input().mousePosition;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input().scrollDelta;
    left.button = PointerEventData::InputButton::Left;
    Raycast(left);
    // One mouse needs one raycast: the right and middle buttons copy the left one's position and
    // hit, while press, drag and click state stay separate per button.
    for (int i = 1; i < 3; ++i) {
        PointerEventData& other = *mouse_[i];
        other.position = left.position;
        other.delta = left.delta;
        other.scrollDelta = left.scrollDelta;
        other.pointerCurrentRaycast = left.pointerCurrentRaycast;
        other.pointerEnter = left.pointerEnter;
        other.button = i == 1 ? PointerEventData::InputButton::Right : PointerEventData::InputButton::Middle;
    }
}

// --- touches and mouse ---

bool PointerInputModule::ProcessTouchEvents() {
    const InputState& input = Input();
    for (const TouchState& touch : input.touches) {
        bool pressed = false;
        bool released = false;
        PointerEventData& eventData = GetTouchPointerEventData(touch, pressed, released);
        if (!CanProcessEvent(eventData)) {
            continue;
        }
        ProcessTouchPress(eventData, pressed, released);
        if (released) {
            ReleasePointerData(eventData);
        } else {
            ProcessMove(eventData);
            ProcessDrag(eventData);
        }
    }
    return !input.touches.empty();
}

void PointerInputModule::ProcessTouchPress(PointerEventData& eventData, bool pressed, bool released) {
    SceneObject* currentOverGo = eventData.pointerCurrentRaycast.object.Get();
    if (pressed) {
        Press(eventData, currentOverGo, true);
    }
    if (released) {
        Release(eventData, currentOverGo);
        ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(eventData.pointerEnter.Get(), eventData,
                                                             &IPointerExitHandler::OnPointerExit);
        eventData.pointerEnter.Reset();
    }
}

void PointerInputModule::ProcessMouseEvent() {
    UpdateMousePointerData();
    const InputState& input = Input();
    PointerEventData& left = *mouse_[0];
    focusedObject_ = ObjectRef(left.pointerCurrentRaycast.object.Get());
    // The press comes before the drag because it sets pressPosition and pointerDrag, which
    // ProcessDrag reads.
    ProcessMousePress(left, input.mousePressedThisFrame[0], input.mouseReleasedThisFrame[0]);
    ProcessMove(left);
    ProcessDrag(left);
    for (int i = 1; i < 3; ++i) {
        ProcessMousePress(*mouse_[i], input.mousePressedThisFrame[i], input.mouseReleasedThisFrame[i]);
        ProcessDrag(*mouse_[i]);
    }
    if (!Approximately(Vec2::Dot(left.scrollDelta, left.scrollDelta))) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(left.pointerCurrentRaycast.object.Get(), left,
                                                        &IScrollHandler::OnScroll);
    }
}

void PointerInputModule::ProcessMousePress(PointerEventData& eventData, bool pressed, bool released) {
    if (!CanProcessEvent(eventData)) {
        return;
    }
    SceneObject* currentOverGo = eventData.pointerCurrentRaycast.object.Get();
    if (pressed) {
        Press(eventData, currentOverGo, false);
    }
    if (released) {
        ReleaseMouse(eventData, currentOverGo);
    }
}

void PointerInputModule::ReleaseMouse(PointerEventData& eventData, SceneObject* currentOverGo) {
    Release(eventData, currentOverGo);
    if (currentOverGo != eventData.pointerEnter.Get()) {
        HandlePointerExitAndEnter(eventData, nullptr);
        HandlePointerExitAndEnter(eventData, currentOverGo);
    }
}

void PointerInputModule::Press(PointerEventData& eventData, SceneObject* currentOverGo, bool enterFirst) {
    eventData.eligibleForClick = true;
    // A zero delta also keeps ProcessDrag from acting in the frame of the press.
    eventData.delta = Vec2{};
    eventData.dragging = false;
    eventData.useDragThreshold = true;
    eventData.pressPosition = eventData.position;
    eventData.pointerPressRaycast = eventData.pointerCurrentRaycast;
    // Comes before the pointer-down event, so an object that selects itself in OnPointerDown keeps
    // the selection.
    DeselectIfSelectionChanged(currentOverGo, eventData);
    // A new touch has not hovered before its press, so it enters here, ahead of pointer down. The
    // mouse passes false and enters through ProcessMove.
    if (enterFirst && eventData.pointerEnter.Get() != currentOverGo) {
        HandlePointerExitAndEnter(eventData, currentOverGo);
    }

    // The press belongs to the nearest pointer-down handler at or above the hit. Without one, the
    // click handler takes it, so Release can still match a click on an object that ignores pointer
    // down.
    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, eventData, &IPointerDownHandler::OnPointerDown);
    SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    if (newPressed == nullptr) {
        newPressed = newClick;
    }
    // LastPress must be read before SetPointerPress below overwrites it. Release moved the earlier
    // pressed object there, so pressing the same object within kDoubleClickSec raises clickCount
    // from 1 to 2; another object or a longer gap starts again at 1. The time runs from press to
    // press, not from the release.
    const double now = GetEventSystem().UnscaledTime();
    if (newPressed != nullptr && newPressed == eventData.LastPress() &&
        now - eventData.clickTime < kDoubleClickSec) {
        ++eventData.clickCount;
    } else {
        eventData.clickCount = 1;
    }
    eventData.SetPointerPress(newPressed);
    eventData.rawPointerPress = ObjectRef(currentOverGo);
    eventData.pointerClick = ObjectRef(newClick);
    eventData.clickTime = now;

    // Just a candidate so far: dragging stays false until ProcessDrag sees enough movement. The
    // handler may clear useDragThreshold to start at the first movement.
    eventData.pointerDrag = ObjectRef(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        eventData.pointerDrag.Get(), eventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    inputPointerEvent_ = &eventData;
}

// The order matters: pointer up, click or drop, then end drag. The drag fields are cleared last,
// so a drop handler can still read which object is being dragged.
void PointerInputModule::Release(PointerEventData& eventData, SceneObject* currentOverGo) {
    ExecuteEvents::Execute<IPointerUpHandler>(eventData.PointerPress(), eventData,
                                              &IPointerUpHandler::OnPointerUp);
    SceneObject* pointerUpHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Read after the pointer-up event: if that handler destroyed the object, this is null and no
    // click follows.
    SceneObject* pressed = eventData.PointerPress();
    // A click needs press and release to lead to the same object. Pressing a button's label and
    // releasing over its icon still clicks when both resolve to the button. A click rules out a
    // drop.
    if (pressed != nullptr && pressed == pointerUpHandler && eventData.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, eventData,
                                                     &IPointerClickHandler::OnPointerClick);
    } else if (eventData.pointerDrag && eventData.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, eventData, &IDropHandler::OnDrop);
    }
    eventData.eligibleForClick = false;
    eventData.SetPointerPress(nullptr);
    eventData.rawPointerPress.Reset();
    if (eventData.pointerDrag && eventData.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(eventData.pointerDrag.Get(), eventData,
                                                &IEndDragHandler::OnEndDrag);
    }
    eventData.dragging = false;
    eventData.pointerDrag.Reset();
    inputPointerEvent_ = &eventData;
}

// --- move and drag ---

void PointerInputModule::ProcessMove(PointerEventData& eventData) {
    HandlePointerExitAndEnter(eventData, eventData.pointerCurrentRaycast.object.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& eventData) {
    if (!eventData.IsPointerMoving() || !eventData.pointerDrag) {
        return;
    }
    if (!eventData.dragging &&
        ShouldStartDrag(eventData.pressPosition, eventData.position, GetEventSystem().DragThresholdPixels(),
                        eventData.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(eventData.pointerDrag.Get(), eventData,
                                                  &IBeginDragHandler::OnBeginDrag);
        eventData.dragging = true;
    }
    if (!eventData.dragging) {
        return;
    }
    // Dragging an object other than the pressed one cancels the press: it gets its pointer-up now
    // and no click at the release. So dragging a list by a button inside it lets the button go. If
    // both are the same object, the release may still click.
    if (eventData.PointerPress() != eventData.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(eventData.PointerPress(), eventData,
                                                  &IPointerUpHandler::OnPointerUp);
        eventData.eligibleForClick = false;
        eventData.SetPointerPress(nullptr);
        eventData.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(eventData.pointerDrag.Get(), eventData, &IDragHandler::OnDrag);
}

// Sends exits upward from the old object and enters upward from the new one, both stopping below
// the nearest shared parent. With Panel holding A and B, going from A to B exits A and enters B
// while Panel stays hovered; going from A to Panel sends just the exit to A.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, SceneObject* newEnterTarget) {
    SceneObject* oldEnter = eventData.pointerEnter.Get();
    // Without an old object to walk up from, the hovered list tells who still needs an exit. This
    // covers an entered object that was destroyed: its reference reads as none, but its parents
    // are still listed.
    if (newEnterTarget == nullptr || oldEnter == nullptr) {
        for (ObjectRef& hovered : eventData.hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(hovered.Get(), eventData,
                                                        &IPointerExitHandler::OnPointerExit);
        }
        eventData.hovered.clear();
        if (newEnterTarget == nullptr) {
            eventData.pointerEnter.Reset();
            return;
        }
    }
    if (oldEnter == newEnterTarget) {
        return;
    }
    // The nearest object above both: it and its parents stay entered.
    SceneObject* commonRoot = nullptr;
    for (SceneObject* a = oldEnter; a != nullptr && commonRoot == nullptr; a = a->Parent()) {
        if (a->IsSelfOrAncestorOf(*newEnterTarget)) {
            commonRoot = a;
        }
    }
    for (SceneObject* t = oldEnter; t != nullptr && t != commonRoot; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, eventData, &IPointerExitHandler::OnPointerExit);
        // Matched by address, because Get() would read as none if the exit handler destroyed the
        // object.
        std::erase_if(eventData.hovered, [t](const ObjectRef& ref) { return ref.Address() == t; });
    }
    eventData.pointerEnter = ObjectRef(newEnterTarget);
    for (SceneObject* t = newEnterTarget; t != nullptr && t != commonRoot; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, eventData, &IPointerEnterHandler::OnPointerEnter);
        eventData.hovered.emplace_back(t);
    }
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& eventData) {
    // A press outside the selected object drops the selection, and so does one on empty space,
    // where the handler is null. Selecting something new is left to the handlers.
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != GetEventSystem().CurrentSelected()) {
        GetEventSystem().SetSelected(nullptr, eventData);
    }
}

// --- navigation ---

Vec2 PointerInputModule::GetRawMoveVector() const {
    const InputState& input = Input();
    Vec2 move{input.horizontalAxis, input.verticalAxis};
    // A press counts as a full step in its first frame: an axis that has risen just to 0.2 becomes
    // 1, and -0.2 becomes -1.
    if (input.horizontalPressedThisFrame && !Approximately(move.x)) {
        move.x = move.x < 0 ? -1.f : 1.f;
    }
    if (input.verticalPressedThisFrame && !Approximately(move.y)) {
        move.y = move.y < 0 ? -1.f : 1.f;
    }
    return move;
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    SceneObject* selected = GetEventSystem().CurrentSelected();
    if (selected == nullptr) {
        return false;
    }
    baseEventData_.Reset();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, baseEventData_,
                                                   &IUpdateSelectedHandler::OnUpdateSelected);
    return baseEventData_.Used();
}

bool PointerInputModule::SendMoveEventToSelectedObject() {
    const double now = GetEventSystem().UnscaledTime();
    Vec2 movement = GetRawMoveVector();
    if (Approximately(movement.x) && Approximately(movement.y)) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    // A held direction waits repeatDelay_ after its first move and the steady interval after that.
    // With a delay of 0.5 s and 10 actions per second, moves fall at 0, 0.5, 0.6 and 0.7 s. A turn
    // of 90 degrees or more makes the dot product 0 or less, so it waits 0.1 s instead of the
    // delay.
    const bool similarDirection = Vec2::Dot(movement, lastMoveVector_) > 0;
    const double wait =
        similarDirection && consecutiveMoveCount_ == 1 ? repeatDelay_ : 1.0 / inputActionsPerSecond_;
    if (now - prevActionTime_ + kTimeSlackSec < wait) {
        return false;
    }
    axisEventData_.Reset();
    axisEventData_.moveVector = movement;
    axisEventData_.moveDir =
        AxisEventData::DetermineMoveDirection(movement.x, movement.y, kNavigationDeadZone);
    if (axisEventData_.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    ExecuteEvents::Execute<IMoveHandler>(GetEventSystem().CurrentSelected(), axisEventData_,
                                         &IMoveHandler::OnMove);
    // Counted even with nothing selected, since Execute ignores a null object. A changed direction
    // restarts at 1, which brings the delay back.
    consecutiveMoveCount_ = similarDirection ? consecutiveMoveCount_ + 1 : 1;
    prevActionTime_ = now;
    lastMoveVector_ = movement;
    return axisEventData_.Used();
}

bool PointerInputModule::SendSubmitEventToSelectedObject() {
    SceneObject* selected = GetEventSystem().CurrentSelected();
    if (selected == nullptr) {
        return false;
    }
    baseEventData_.Reset();
    // Both events share one data object, and a used submit does not stop a cancel in the same
    // frame.
    if (Input().submitPressedThisFrame) {
        ExecuteEvents::Execute<ISubmitHandler>(selected, baseEventData_, &ISubmitHandler::OnSubmit);
    }
    if (Input().cancelPressedThisFrame) {
        ExecuteEvents::Execute<ICancelHandler>(selected, baseEventData_, &ICancelHandler::OnCancel);
    }
    return baseEventData_.Used();
}

}  // namespace hb::engine
