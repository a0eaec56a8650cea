#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/math/Vec3.h"
#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/SortingLayer.h"

namespace hb::engine {

class Engine;
class Scene;

/// A node of the scene: a name, an active flag, a parent and children, components, and either
/// a world transform (position / scale / rotation in world units, seen through the main camera)
/// or, for UI objects, a RectTransform on the canvas.
///
/// Objects are made by the Scene (CreateObject, CreateUiObject, CloneObject) and owned by their
/// parent or, for roots, by the scene. Destroy() only marks: the object and its subtree stop
/// getting callbacks at once and are freed after the current pass (the end of the frame). Hold
/// an ObjectRef, not a pointer, across frames.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }
    Engine& GetEngine() const;

    // --- activity ---
    /// Calls OnEnable / OnDisable on the components whose activity changes; deactivating stops
    /// the routines of this object and of every object below it.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself, under active parents, in the scene (not a template) and not destroyed.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // --- hierarchy ---
    SceneObject* Parent() const { return parent_; }
    /// Moves the object under `parent` (nullptr: a root), as its last child. With
    /// `keepWorldPosition` the world position stays, otherwise the local values stay.
    /// Throws std::invalid_argument when `parent` is this object or below it.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A direct child by name, or a path of names separated by '/' ("Panel/Title"); nullptr
    /// when none. Destroyed objects are skipped.
    SceneObject* FindChild(std::string_view namePath) const;
    /// The first object called `name` below this one, depth first; nullptr when none.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Whether `other` is this object or lies below it.
    bool IsSelfOrAncestorOf(const SceneObject& other) const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// On this object or below it, depth first; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy_ && !IsTemplate())) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Clears `out` and fills it with the components of type T on this object and below it,
    /// depth first. Keeps `out`'s capacity, so a reused vector allocates nothing.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        AppendComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        AppendComponentsInChildren(out, includeInactive);
        return out;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // --- lifetime ---
    /// Marks this object and its subtree: OnDisable / OnDestroy run and the memory is freed
    /// after the current pass. Routines stop and handles expire at once. Calling it again
    /// does nothing.
    void Destroy();
    /// Destroy() was called on it or on a parent.
    bool IsDestroyed() const { return destroyed_; }
    /// Expires when the object is destroyed (at Destroy(), not at the later free).
    std::weak_ptr<const void> AliveToken() const { return alive_; }
    /// A template (Scene::CreateTemplate): never active in the hierarchy, only cloned.
    bool IsTemplate() const { return template_; }
    /// Keeps this root across Scene::Unload.
    void KeepAcrossLoads();

    // --- transform ---
    bool IsUi() const { return rect_ != nullptr; }
    /// The rectangle of a UI object; nullptr for a world object.
    RectTransform* GetRectTransform() const { return rect_.get(); }
    /// The rectangle; throws std::logic_error for a world object.
    RectTransform& Layout() const;
    /// World objects: the position in the parent's space. UI objects: anchoredPosition (z 0).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    /// The pivot (UI) or origin (world) in world units, or canvas units for UI objects.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    /// Degrees about the view axis, counter-clockwise.
    float LocalRotation() const { return localRotationDeg_; }
    void SetLocalRotation(float degrees);
    /// Local space -> parent space. Cached: recomputed only after something it depends on changed.
    const Affine2& LocalToParent() const { return UpToDate().localToParent_; }
    /// Local space -> world space (canvas space for UI objects). Cached like LocalToParent.
    const Affine2& LocalToWorld() const { return UpToDate().localToWorld_; }

    // --- layout ---
    /// Changes whenever something a layout of this object's children depends on changes: a
    /// child added, removed, moved among its siblings, shown or hidden, or a child's content
    /// (MarkLayoutChanged). The layout pass compares it from frame to frame.
    std::uint64_t LayoutVersion() const { return layoutVersion_; }
    /// What sets this object's preferred size changed (a text, a sprite, a component enabled):
    /// tells the layouts of this object and of its parent.
    void MarkLayoutChanged();

    // --- sorting ---
    /// Gives this object (and the children that set none) its own layer and order.
    void SetSorting(SortingLayer layer, int order = 0);
    /// Back to inheriting the parent's sorting.
    void ClearSorting() { hasSorting_ = false; }
    /// The layer in force: its own, else the nearest parent's, else Default (world objects)
    /// or UI (UI objects).
    SortingLayer EffectiveSortingLayer() const;
    int EffectiveSortingOrder() const;

    // --- routines ---
    /// Starts a routine owned by this object: it runs at once up to its first wait and stops
    /// when the object is deactivated or destroyed. On an inactive object it is not started
    /// (a warning is logged) and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Calls `action` after `delaySec` of scaled time, unless the object is deactivated or
    /// destroyed first.
    RoutineHandle Invoke(float delaySec, std::function<void()> action);

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    SceneObject(Scene& scene, std::string name, bool ui, bool isTemplate);

    void Attach(std::unique_ptr<Component> component);
    /// The object at `namePath` ("Panel/Title"), starting among `objects`; destroyed ones are
    /// skipped.
    static SceneObject* FindByPath(const std::vector<std::unique_ptr<SceneObject>>& objects,
                                   std::string_view namePath);
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy_ && !IsTemplate())) {
            return;
        }
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                out.push_back(found);
            }
        }
        for (const auto& child : children_) {
            child->AppendComponentsInChildren(out, includeInactive);
        }
    }
    /// The nearest of this object and its parents that has its own sorting, or nullptr.
    const SceneObject* SortingSource() const;
    /// Recomputes activeInHierarchy_ down the subtree and sends the callbacks.
    void RefreshActivity();
    /// Awake (once), then OnEnable when the component is enabled and has not had it.
    void ActivateComponent(Component& component);
    /// OnDisable when OnEnable ran.
    void DeactivateComponent(Component& component);
    /// Destroy() on this object and below, without the scene's bookkeeping.
    void MarkDestroyed();
    /// Marks the cached transforms of this object and everything below it as stale. A stale
    /// object's children are stale too, so marking stops at one that already is.
    void MarkTransformChanged();
    /// This object with its cached transforms recomputed if they were stale (parents first).
    const SceneObject& UpToDate() const;
    /// The children of the parent changed (or, for a root, nothing to tell).
    void MarkSiblingsChanged() {
        if (parent_ != nullptr) {
            ++parent_->layoutVersion_;
        }
    }
    std::unique_ptr<SceneObject> DetachFromParent();

    Scene* scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotationDeg_ = 0;
    // The transform cache (UpToDate): valid while transformStale_ is false.
    mutable Affine2 localToParent_;
    mutable Affine2 localToWorld_;
    mutable Rect localRect_;  // UI objects
    mutable bool transformStale_ = true;
    std::uint64_t layoutVersion_ = 0;
    SortingLayer sortingLayer_ = SortingLayer::Default;
    int sortingOrder_ = 0;
    bool hasSorting_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool template_ = false;
    bool keptAcrossLoads_ = false;
    bool attached_ = false;  // a root held by the scene (not one being built by CloneObject)
};

/// A handle that notices destruction: Get() is nullptr once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject& object)
        : object_(&object), alive_(object.AliveToken()) {}  // NOLINT: implicit on purpose
    ObjectRef(SceneObject* object)
        : object_(object), alive_(object ? object->AliveToken() : std::weak_ptr<const void>()) {}  // NOLINT

    SceneObject* Get() const { return alive_.expired() ? nullptr : object_; }
    SceneObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// The same object, alive or not (for comparisons only; never dereference).
    const SceneObject* Address() const { return object_; }
    void Reset() { *this = ObjectRef(); }

private:
    SceneObject* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

/// The same for a component, through its object's lifetime.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T& component) : component_(&component), alive_(component.Object().AliveToken()) {}  // NOLINT
    ComponentRef(T* component)                                                                       // NOLINT
        : component_(component),
          alive_(component ? component->Object().AliveToken() : std::weak_ptr<const void>()) {}

    T* Get() const { return alive_.expired() ? nullptr : component_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const T* Address() const { return component_; }
    void Reset() { *this = ComponentRef(); }

private:
    T* component_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace hb::engine
