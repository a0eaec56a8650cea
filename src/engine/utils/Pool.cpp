/*
 * Keeps idle scene objects in queues keyed by object name, so that a pushed copy can be handed out
 * again instead of cloning a new one. Awake fills the queues through Init, Push parks an object,
 * and Get takes the one parked longest or falls back to cloning the sample.
 */
#include "engine/utils/Pool.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace hb::engine {

void Pool::Awake() {
    for (const ObjectRef& sample : poolSamples) {
        if (sample) {
            Init(*sample.Get(), 10);
        }
    }
}

void Pool::Init(const SceneObject& sample, int count) {
    for (int i = 0; i < count; ++i) {
        Push(Object().GetScene().CloneObject(sample, &Object()));  // a copy keeps the sample's name
    }
}

void Pool::Push(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(&Object());
    pools_[object.Name()].push_back(ObjectRef(object));
}

SceneObject& Pool::Get(const SceneObject& sample, SceneObject* parent) {
    const auto found = pools_.find(sample.Name());
    if (found != pools_.end()) {
        std::deque<ObjectRef>& idle = found->second;
        while (!idle.empty()) {
            SceneObject* object = idle.front().Get();
            // The entry leaves the queue before the null test, so references to destroyed copies
            // are dropped on the way: with two dead entries ahead of a live one, the third pass
            // returns it.
            idle.pop_front();
            if (object != nullptr) {
                object->SetParent(parent);
                return *object;
            }
        }
    }
    return Object().GetScene().CloneObject(sample, parent);
}

int Pool::IdleCount(const std::string& name) const {
    const auto found = pools_.find(name);
    if (found == pools_.end()) {
        return 0;
    }
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const ObjectRef& object) { return static_cast<bool>(object); }));
}

}  // namespace hb::engine
