/*
 * Keeps one node's state consistent with its place in the tree: activity, ownership, cached
 * transform, layout version and sorting. Flags are changed before callbacks run, so a callback
 * that changes the same object again meets the new state and repeats nothing. Activity flows from
 * parent to child and triggers Awake, OnEnable and OnDisable, while transforms are marked stale
 * downwards and recomputed on demand from the parent. A move detaches the node, hands it to the
 * scene for adoption, and then refreshes both transform and activity.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "core/log/Logger.h"
#include "core/math/Vec2.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"
#include "engine/core/SetIfChanged.h"

namespace hb::engine {

// The presence of rect_ is what makes an object a UI object; IsUi tests nothing else.
SceneObject::SceneObject(Scene& scene, std::string name, bool ui, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), template_(isTemplate) {
    if (ui) {
        rect_ = std::make_unique<RectTransform>(*this);
    }
}

SceneObject::~SceneObject() = default;

Engine& SceneObject::GetEngine() const { return scene_->GetEngine(); }

// --- activity ---

void SceneObject::SetActive(bool active) {
    // Compares the object's own flag, not the effective one. Under an inactive parent the new
    // value is stored without callbacks and takes effect when the parent becomes active.
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    MarkSiblingsChanged();
    RefreshActivity();
}

// Derives the effective state from the parent's, so a parent must be refreshed before its
// children. If Awake calls SetActive(false), the nested call sends the OnDisable callbacks and the
// outer loop stops, because activeInHierarchy_ no longer equals its own target.
void SceneObject::RefreshActivity() {
    const bool parentActive = parent_ != nullptr ? parent_->activeInHierarchy_ : attached_;
    const bool active = activeSelf_ && parentActive && !template_ && !destroyed_;
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        if (!active) {
            GetEngine().Routines().StopOwnedBy(*this);
        }
        // By index: a callback may add components, or change the activity again.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
            if (active) {
                ActivateComponent(*components_[i]);
            } else {
                DeactivateComponent(*components_[i]);
            }
        }
    }
    // Children are visited even when this object did not change, and read the parent's current
    // flag rather than the local one, which a callback may have made outdated.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActivity();
    }
}

void SceneObject::ActivateComponent(Component& component) {
    if (!component.awoken_) {
        // Set before Awake runs, so a nested activation cannot wake the component twice.
        // Registering here gives the passes their order.
        component.awoken_ = true;
        scene_->Register(component);
        SafeCall("Awake", name_, [&] { component.Awake(); });
        // Awake may have deactivated or destroyed the object; OnEnable and the start queue must
        // then be skipped.
        if (!activeInHierarchy_) {
            return;
        }
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    // The flag set below pairs each OnEnable with one OnDisable and lets the scene's passes reach
    // the component.
    if (component.enabled_ && !component.enableNotified_) {
        component.enableNotified_ = true;
        scene_->QueueStart(component);
        SafeCall("OnEnable", name_, [&] { component.OnEnable(); });
    }
}

// Clearing the flag also takes the component out of the running passes at once, although it stays
// in the scene's list.
void SceneObject::DeactivateComponent(Component& component) {
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        SafeCall("OnDisable", name_, [&] { component.OnDisable(); });
    }
}

// --- hierarchy ---

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_) {
        return;
    }
    // Without this check the object would end up owned by its own subtree, cut off from the scene.
    if (parent != nullptr && IsSelfOrAncestorOf(*parent)) {
        throw std::invalid_argument("Cannot put '" + name_ + "' under '" + parent->name_ +
                                    "': it is the object itself or lies below it");
    }
    // Read before detaching, while parent_ still leads to the old transform.
    const Vec3 world = Position();
    scene_->Adopt(DetachFromParent(), parent);
    // The cached matrices still include the old parent, so they must be stale before SetPosition
    // works from them.
    MarkTransformChanged();
    if (keepWorldPosition) {
        SetPosition(world);
    }
    // Compares with the state before the move, so going from one active parent to another sends no
    // callbacks.
    RefreshActivity();
}

// The returned pointer is the sole owner: dropping it frees the object. The object must be in its
// owner's list, as the search result is used unchecked. The old parent's layout version is raised
// before parent_ is cleared, since afterwards it could not be reached.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& owner = scene_->Owner(*this);
    const auto found =
        std::find_if(owner.begin(), owner.end(), [this](const auto& item) { return item.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*found);
    owner.erase(found);
    MarkSiblingsChanged();
    parent_ = nullptr;
    attached_ = false;
    return self;
}

// Destroyed siblings that are not freed yet count towards the index.
int SceneObject::SiblingIndex() const {
    const auto& owner = scene_->Owner(*this);
    for (std::size_t i = 0; i < owner.size(); ++i) {
        if (owner[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Clamps the index, then rotates just the span between the two places, which keeps the order of
// the others. In A B C D, moving A from 0 to 2 gives B C A D; moving D from 3 to 1 gives A D B C.
void SceneObject::SetSiblingIndex(int index) {
    auto& owner = scene_->Owner(*this);
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(owner.size()) - 1);
    if (from < to) {
        std::rotate(owner.begin() + from, owner.begin() + from + 1, owner.begin() + to + 1);
    } else if (to < from) {
        std::rotate(owner.begin() + to, owner.begin() + from, owner.begin() + from + 1);
    }
    if (from != to) {
        MarkSiblingsChanged();
    }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_->Owner(*this).size()) - 1); }

SceneObject* SceneObject::FindChild(std::string_view namePath) const {
    return FindByPath(children_, namePath);
}

SceneObject* SceneObject::FindByPath(const std::vector<std::unique_ptr<SceneObject>>& objects,
                                     std::string_view namePath) {
    // For "Panel/Title" the slash is at 5, the head is "Panel" and "Title" is looked up below it.
    // The first live object matching the head decides: if it has no "Title", a second "Panel" is
    // not tried.
    const std::size_t slash = namePath.find('/');
    const std::string_view head = namePath.substr(0, slash);
    for (const auto& object : objects) {
        if (!object->destroyed_ && object->name_ == head) {
            return slash == std::string_view::npos ? object.get()
                                                   : object->FindChild(namePath.substr(slash + 1));
        }
    }
    return nullptr;
}

// A match deep under the first child wins over a second child with the same name. Inactive objects
// are found too.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyed_) {
            continue;
        }
        if (child->name_ == name) {
            return child.get();
        }
        if (SceneObject* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsSelfOrAncestorOf(const SceneObject& other) const {
    for (const SceneObject* object = &other; object != nullptr; object = object->parent_) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

// --- components ---

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->object_ = this;
    components_.push_back(std::move(component));
    MarkLayoutChanged();
    // On an active object Awake and OnEnable run here, before AddComponent returns, so whatever
    // the caller sets on the component afterwards comes too late for them.
    if (activeInHierarchy_) {
        ActivateComponent(*added);
    }
}

// --- lifetime ---

void SceneObject::Destroy() {
    if (destroyed_) {
        return;
    }
    MarkDestroyed();
    scene_->MarkGarbage();
}

void SceneObject::MarkDestroyed() {
    if (destroyed_) {
        return;
    }
    // Saved because the flag is cleared before the components are told. Clearing it early keeps a
    // SetActive inside a callback from sending activity callbacks again.
    const bool wasActive = activeInHierarchy_;
    destroyed_ = true;
    MarkSiblingsChanged();
    activeInHierarchy_ = false;
    // Handles expire before OnDisable and OnDestroy run, so an ObjectRef to this object is already
    // empty inside them.
    alive_.reset();
    GetEngine().Routines().StopOwnedBy(*this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (wasActive) {
            DeactivateComponent(component);
        }
        // A component that never woke, such as one on a template, gets no OnDestroy.
        if (component.awoken_) {
            SafeCall("OnDestroy", name_, [&] { component.OnDestroy(); });
        }
    }
    // Children still hold their own activeInHierarchy_, so active ones get OnDisable from their
    // own call, after the parent's callbacks.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->MarkDestroyed();
    }
}

// The flag is set on a child as well, but Unload reads it only on roots, so it counts once the
// object becomes one.
void SceneObject::KeepAcrossLoads() {
    if (parent_ != nullptr) {
        Logger::Warning("[Engine] '" + name_ + "' is kept across loads only as a root");
    }
    keptAcrossLoads_ = true;
}

// --- transform ---

RectTransform& SceneObject::Layout() const {
    if (rect_ == nullptr) {
        throw std::logic_error("'" + name_ + "' is a world object and has no RectTransform");
    }
    return *rect_;
}

Vec3 SceneObject::LocalPosition() const {
    if (rect_ != nullptr) {
        return {rect_->AnchoredPosition().x, rect_->AnchoredPosition().y, 0};
    }
    return localPosition_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (rect_ != nullptr) {
        rect_->SetAnchoredPosition(position.XY());
    } else if (SetIfChanged(localPosition_, position)) {
        MarkTransformChanged();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    // Storing an equal value must not mark the subtree, or a steady frame would recompute
    // transforms.
    if (SetIfChanged(localScale_, scale)) {
        MarkTransformChanged();
    }
}

void SceneObject::SetLocalRotation(float degrees) {
    if (SetIfChanged(localRotationDeg_, degrees)) {
        MarkTransformChanged();
    }
}

// The local origin maps to the pivot or world origin. Depth is a plain sum up the chain of world
// objects, without scale: z 1 under a parent at z 2 gives 3.
Vec3 SceneObject::Position() const {
    const Vec2 xy = LocalToWorld().Apply({0, 0});
    float z = 0;
    if (rect_ == nullptr) {
        for (const SceneObject* object = this; object != nullptr && !object->IsUi();
             object = object->parent_) {
            z += object->localPosition_.z;
        }
    }
    return {xy.x, xy.y, z};
}

void SceneObject::SetPosition(Vec3 position) {
    // A parent of the other kind contributes no transform, so the identity is used, matching
    // UpToDate.
    const bool sameSpace = parent_ != nullptr && parent_->IsUi() == IsUi();
    const Affine2 parentToWorld = sameSpace ? parent_->LocalToWorld() : Affine2{};
    const Vec2 local = parentToWorld.Inverse().Apply(position.XY());
    if (rect_ != nullptr) {
        // Shifts by the distance the pivot has to travel, which avoids solving for the anchors.
        // With the pivot at (100, 50), an anchored position of (10, 0) and a target of (130, 50),
        // the result is (40, 0).
        rect_->SetAnchoredPosition(rect_->AnchoredPosition() + (local - rect_->PivotInParent()));
        return;
    }
    const float parentZ = sameSpace ? parent_->Position().z : 0.f;
    SetLocalPosition({local.x, local.y, position.z - parentZ});
}

void SceneObject::MarkTransformChanged() {
    if (transformStale_) {
        return;
    }
    transformStale_ = true;
    for (const auto& child : children_) {
        child->MarkTransformChanged();
    }
}

const SceneObject& SceneObject::UpToDate() const {
    if (!transformStale_) {
        return *this;
    }
    // A UI object under a world object sits on the canvas like a root.
    const bool sameSpace = parent_ != nullptr && parent_->IsUi() == IsUi();
    if (rect_ != nullptr) {
        // Anchors need a parent rectangle: the UI parent's, or the whole canvas when there is
        // none.
        const Rect parentRect =
            sameSpace ? parent_->UpToDate().localRect_ : GetEngine().Canvas().CanvasRect();
        localRect_ = rect_->ComputeLocalRect(parentRect);
        localToParent_ =
            Affine2::TRS(rect_->ComputePivotInParent(parentRect), localRotationDeg_, localScale_.XY());
    } else {
        localToParent_ = Affine2::TRS(localPosition_.XY(), localRotationDeg_, localScale_.XY());
    }
    // The local transform applies first, then the parent's. With no rotation or scale, a child at
    // x 3 under a parent at x 10 lands at 13.
    localToWorld_ = sameSpace ? parent_->UpToDate().localToWorld_ * localToParent_ : localToParent_;
    transformStale_ = false;
    scene_->CountTransformUpdate();
    return *this;
}

// --- layout ---

void SceneObject::MarkLayoutChanged() {
    // Raises this object's version and its direct parent's; versions further up stay the same.
    ++layoutVersion_;
    MarkSiblingsChanged();
}

// --- sorting ---

void SceneObject::SetSorting(SortingLayer layer, int order) {
    sortingLayer_ = layer;
    sortingOrder_ = order;
    // A separate flag, so an explicit Default layer with order 0 still differs from inheriting.
    hasSorting_ = true;
}

// Layer and order both come from the object found here, so they are never mixed from two
// ancestors.
const SceneObject* SceneObject::SortingSource() const {
    const SceneObject* object = this;
    while (object != nullptr && !object->hasSorting_) {
        object = object->parent_;
    }
    return object;
}

SortingLayer SceneObject::EffectiveSortingLayer() const {
    if (const SceneObject* source = SortingSource()) {
        return source->sortingLayer_;
    }
    return IsUi() ? SortingLayer::UI : SortingLayer::Default;
}

int SceneObject::EffectiveSortingOrder() const {
    const SceneObject* source = SortingSource();
    return source != nullptr ? source->sortingOrder_ : 0;
}

// --- routines ---

RoutineHandle SceneObject::StartRoutine(Routine routine) {
    // activeInHierarchy_ is already true while Awake and OnEnable run, so both may start routines.
    if (!activeInHierarchy_) {
        Logger::Warning("[Engine] Routine not started: '" + name_ + "' is not active");
        return {};
    }
    // The owner passed here is what StopOwnedBy matches when the object is deactivated or
    // destroyed.
    return GetEngine().Routines().Start(std::move(routine), this);
}

void SceneObject::StopRoutine(RoutineHandle handle) { GetEngine().Routines().Stop(handle); }

void SceneObject::StopAllRoutines() { GetEngine().Routines().StopOwnedBy(*this); }

// Being an ordinary routine, the delayed call is refused on an inactive object: the handle is
// empty and the action does not run.
RoutineHandle SceneObject::Invoke(float delaySec, std::function<void()> action) {
    return StartRoutine(DelayedCall(delaySec, std::move(action)));
}

}  // namespace hb::engine
