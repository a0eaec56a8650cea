#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace hb::engine {

class Component;
class Engine;

/// Every object of the game, and the passes that call their components. Owned by the Engine.
///
/// Structural changes never disturb a pass: an object made during an update, a click or a
/// routine gets its first Start and Update in the next frame; a destroyed one gets no further
/// callback and is freed at the end of the frame (CollectGarbage).
class Scene {
public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return engine_; }

    /// A world object under `parent` (nullptr: a root).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A UI object (with a RectTransform) under `parent` (nullptr: a root on the canvas).
    SceneObject& CreateUiObject(std::string name, SceneObject* parent = nullptr);
    /// A template root: never active, never updated, only cloned with CloneObject. Children made
    /// under it are templates too.
    SceneObject& CreateTemplate(std::string name, bool ui = true);
    /// A copy of `original` and its subtree (components through Component::Clone) under
    /// `parent`, with its own active flag. Throws std::runtime_error when a component cannot be
    /// copied; nothing is added then.
    SceneObject& CloneObject(const SceneObject& original, SceneObject* parent = nullptr);

    /// A root by name, or a path from a root ("Canvas/Shop/Title"); nullptr when none.
    SceneObject* Find(std::string_view namePath) const;
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const { return *roots_.at(index); }
    /// The first component that is a T (a component type or an interface a component
    /// implements), roots in order and each depth first, inactive objects included; nullptr
    /// when none. Walks the whole scene: for set-up, not for every frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Destroys every root that was not kept with SceneObject::KeepAcrossLoads.
    void Unload();

    // --- passes, called by the Engine ---
    void RunStarts();
    void RunFixedUpdate(float fixedDtSec);
    void RunUpdate(float dtSec);
    void RunLateUpdate();
    /// Also for a view inside the window that stands for another app over the game (an
    /// advertisement): the game loses and regains focus around it while input goes on.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();
    /// Frees the objects destroyed since the last call.
    void CollectGarbage();
    /// Marks every cached transform stale (the canvas changed size).
    void MarkAllTransformsChanged();

    /// How many times an object's cached transform was recomputed, since the scene was made. A
    /// steady frame adds nothing; a change adds one per object below the changed one.
    std::uint64_t TransformUpdates() const { return transformUpdates_; }

private:
    friend class SceneObject;

    /// The list that holds `object`: its parent's children, the roots or the templates.
    std::vector<std::unique_ptr<SceneObject>>& Owner(const SceneObject& object);
    SceneObject& Make(std::string name, bool ui, SceneObject* parent, bool isTemplate);
    void Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Copy(const SceneObject& original, CloneMap& map);
    void Register(Component& component) { behaviours_.push_back(&component); }
    void QueueStart(Component& component);
    template <class Call>
    void ForEachRunning(const char* what, Call call);
    void MarkGarbage() { hasGarbage_ = true; }
    void CountTransformUpdate() { ++transformUpdates_; }
    static void FreeDestroyed(std::vector<std::unique_ptr<SceneObject>>& objects);

    Engine& engine_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    std::vector<Component*> behaviours_;     // awoken components, in order of Awake
    std::vector<Component*> pendingStarts_;  // enabled, Start not yet run
    std::vector<Component*> startScratch_;
    std::uint64_t transformUpdates_ = 0;
    bool hasGarbage_ = false;
};

}  // namespace hb::engine
