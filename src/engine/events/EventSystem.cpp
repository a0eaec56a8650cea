/*
 * Drives the input modules once a frame and holds what they share: the frame's input, the
 * raycasters and the selection. Update stores the input first, so modules can read it from their
 * first call, then settles which module is active before any processing. Modules are held as plain
 * pointers that their own destructor withdraws, raycasters through handles checked at each use.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "core/log/Logger.h"
#include "engine/core/Engine.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/PointerEventData.h"

namespace hb::engine {

void EventSystem::Update(const InputState& input, double unscaledTimeSec) {
    // Only the address is kept, so the input must stay alive for as long as Input() may be called.
    input_ = &input;
    unscaledTimeSec_ = unscaledTimeSec;
    for (BaseInputModule* module : modules_) {
        module->UpdateModule();
    }
    bool changed = false;
    for (BaseInputModule* module : modules_) {
        if (module->IsModuleSupported() && module->ShouldActivateModule()) {
            if (currentModule_ != module) {
                ChangeEventModule(module);
                changed = true;
            }
            break;
        }
    }
    // With no current module and none asking, the first supported one is taken even if it is
    // disabled. A module that is already current stays so when none asks.
    if (currentModule_ == nullptr) {
        for (BaseInputModule* module : modules_) {
            if (module->IsModuleSupported()) {
                ChangeEventModule(module);
                changed = true;
                break;
            }
        }
    }
    if (!changed && currentModule_ != nullptr) {
        currentModule_->Process();
    }
}

void EventSystem::Update(const Engine& engine) {
    focused_ = engine.HasFocus();
    displayScale_ = engine.Canvas().Scale();
    Update(engine.Input(), engine.Time().unscaledTime);
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    if (currentModule_ == module) {
        return;
    }
    // The old module is deactivated before the new one is activated, and both calls still see the
    // old one as current.
    if (currentModule_ != nullptr) {
        currentModule_->DeactivateModule();
    }
    if (module != nullptr) {
        module->ActivateModule();
    }
    currentModule_ = module;
}

void EventSystem::RemoveModule(BaseInputModule& module) {
    std::erase(modules_, &module);
    // This runs from the module's base destructor, when its derived part is gone, so
    // DeactivateModule is not called; clearing the pointer stops Update from using it.
    if (currentModule_ == &module) {
        currentModule_ = nullptr;
    }
}

void EventSystem::AddRaycaster(BaseRaycaster& raycaster) {
    // Expired handles are purged only here, so RaycastAll has to skip them itself.
    std::erase_if(raycasters_, [](const ComponentRef<BaseRaycaster>& ref) { return !ref; });
    raycasters_.emplace_back(raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const ComponentRef<BaseRaycaster>& ref : raycasters_) {
        if (const BaseRaycaster* raycaster = ref.Get(); raycaster && raycaster->IsActiveAndEnabled()) {
            raycaster->Raycast(eventData, results);
        }
    }
    std::sort(results.begin(), results.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.IsAbove(b); });
}

void EventSystem::SetSelected(SceneObject* object) {
    BaseEventData eventData(*this);
    SetSelected(object, eventData);
}

void EventSystem::SetSelected(SceneObject* object, BaseEventData& eventData) {
    if (selecting_) {
        Logger::Warning("[Events] SetSelected called from a select or deselect handler; ignored");
        return;
    }
    if (selected_.Get() == object) {
        return;
    }
    // The flag covers both events. Deselect handlers still see the old object as selected, select
    // handlers the new one.
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), eventData, &IDeselectHandler::OnDeselect);
    selected_ = ObjectRef(object);
    ExecuteEvents::Execute<ISelectHandler>(object, eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    return currentModule_ != nullptr && currentModule_->IsPointerOverObject(pointerId);
}

}  // namespace hb::engine
