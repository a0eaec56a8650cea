#pragma once

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace hb::engine {

class Component;

/// Pairs every object and component of a cloned subtree with its copy, so that copies can
/// point their references into the new subtree (Component::RemapReferences). The one place
/// that knows how a reference moves to the copy: a component's RemapReferences only lists its
/// references, `map.Remap(target_); map.Remap(label_);`.
class CloneMap {
public:
    void Add(const SceneObject& original, SceneObject& copy) { objects_.emplace_back(&original, &copy); }
    void Add(const Component& original, Component& copy) { components_.emplace_back(&original, &copy); }

    /// The copy of `original`; `original` itself when it lies outside the cloned subtree.
    SceneObject* Map(SceneObject* original) const;
    template <class T>
    T* Map(T* original) const {
        for (const auto& [from, to] : components_) {
            if (from == original) {
                return static_cast<T*>(to);
            }
        }
        return original;
    }

    /// Points a handle at the copy of its object; one outside the subtree, or empty, stays.
    void Remap(ObjectRef& ref) const { ref = ObjectRef(Map(ref.Get())); }
    template <class T>
    void Remap(ComponentRef<T>& ref) const {
        ref = ComponentRef<T>(Map(ref.Get()));
    }

private:
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace hb::engine
