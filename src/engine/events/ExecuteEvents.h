#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

/// Sends events to the handler components of objects (see EventHandlers.h). A handler is a
/// component, enabled and active, that implements the handler interface. An error escaping a
/// handler is logged and ends only that handler. Destroyed or inactive objects get nothing.
class ExecuteEvents {
public:
    /// Calls `method` on every handler of type H on `target`; true when there was one.
    template <class H, class D>
    static bool Execute(SceneObject* target, D& eventData, void (H::*method)(D&)) {
        if (!CanReceive(target)) {
            return false;
        }
        bool handled = false;
        // By index: a handler may add components to its object.
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component& component = target->ComponentAt(i);
            auto* handler = dynamic_cast<H*>(&component);
            if (handler == nullptr || !component.IsActiveAndEnabled()) {
                continue;
            }
            handled = true;
            SafeCall("Event handler", target->Name(), [&] { (handler->*method)(eventData); });
            if (!CanReceive(target)) {
                break;
            }
        }
        return handled;
    }

    /// Sends the event to the nearest object at or above `root` with an H handler; returns it.
    template <class H, class D>
    static SceneObject* ExecuteHierarchy(SceneObject* root, D& eventData, void (H::*method)(D&)) {
        SceneObject* handler = GetEventHandler<H>(root);
        if (handler != nullptr) {
            Execute<H>(handler, eventData, method);
        }
        return handler;
    }

    /// The nearest object at or above `root` that has an H handler, or nullptr.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* object = root; object != nullptr; object = object->Parent()) {
            if (CanHandle<H>(object)) {
                return object;
            }
        }
        return nullptr;
    }

    /// Whether `object` has an enabled H handler.
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        if (!CanReceive(object)) {
            return false;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            if (dynamic_cast<H*>(&component) != nullptr && component.IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

private:
    static bool CanReceive(const SceneObject* object) {
        return object != nullptr && !object->IsDestroyed() && object->ActiveInHierarchy();
    }
};

}  // namespace hb::engine
