#pragma once

#include <utility>
#include <vector>

namespace hb::engine {

class Component;
class SceneObject;

/// Pairs every object and component of a cloned subtree with its copy, so that copies can
/// point their references into the new subtree (Component::RemapReferences).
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

private:
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace hb::engine
