/*
 * Builds, copies and frees the object trees of a scene and runs the frame callbacks of their
 * components. Objects enter through Adopt, which hands ownership to a parent or to a root list;
 * RefreshActivity then wakes them, and waking puts components into the behaviour list and the
 * start queue. The passes read those lists by raw pointer, so destruction only sets flags until
 * CollectGarbage drops the pointers and then frees the objects. CollectGarbage must therefore run
 * between passes, not inside one.
 */
#include "engine/core/Scene.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/SafeCall.h"

namespace hb::engine {

// MarkDestroyed stops routines through the engine, so the engine's routine runner must still be
// usable while the scene is being destroyed.
Scene::~Scene() {
    // OnDestroy for everything still alive; callbacks that add roots add to the end.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->MarkDestroyed();
    }
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        templates_[i]->MarkDestroyed();
    }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return Make(std::move(name), false, parent, parent != nullptr && parent->IsTemplate());
}

SceneObject& Scene::CreateUiObject(std::string name, SceneObject* parent) {
    return Make(std::move(name), true, parent, parent != nullptr && parent->IsTemplate());
}

SceneObject& Scene::CreateTemplate(std::string name, bool ui) {
    return Make(std::move(name), ui, nullptr, true);
}

// Adopt comes before RefreshActivity because activity is derived from the parent, or for a root
// from attached_, which Adopt sets. The object has no components yet, so nothing wakes here; a
// component added later to an active object wakes inside AddComponent.
SceneObject& Scene::Make(std::string name, bool ui, SceneObject* parent, bool isTemplate) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), ui, isTemplate));
    SceneObject& made = *object;
    Adopt(std::move(object), parent);
    made.RefreshActivity();
    return made;
}

SceneObject& Scene::CloneObject(const SceneObject& original, SceneObject* parent) {
    if (original.IsDestroyed()) {
        throw std::invalid_argument("Cannot copy '" + original.Name() + "': it was destroyed");
    }
    // The copy stays outside the scene until it is complete. If Copy throws, the unique_ptr frees
    // the partial tree and the lists are unchanged.
    CloneMap map;
    std::unique_ptr<SceneObject> copy = Copy(original, map);
    SceneObject& made = *copy;
    // Remap before anything wakes up, so Awake already sees the new subtree.
    std::vector<SceneObject*> pending{&made};
    // Walks the copied tree with an explicit stack. A component whose remapping fails is logged
    // and the rest of the copy goes on.
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        for (const auto& component : object->components_) {
            SafeCall("RemapReferences", object->Name(), [&] { component->RemapReferences(map); });
        }
        for (const auto& child : object->children_) {
            pending.push_back(child.get());
        }
    }
    Adopt(std::move(copy), parent);
    made.RefreshActivity();
    return made;
}

// Copies one object and recurses into its children, with one map shared by the whole subtree so
// that links between branches can be resolved afterwards. The copy is made with the template flag
// off, which lets a clone of a template become active.
std::unique_ptr<SceneObject> Scene::Copy(const SceneObject& original, CloneMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name_, original.IsUi(), false));
    if (const RectTransform* rect = original.rect_.get()) {
        RectTransform& to = *copy->rect_;
        to.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        to.SetPivot(rect->Pivot());
        to.SetAnchoredPosition(rect->AnchoredPosition());
        to.SetSizeDelta(rect->SizeDelta());
    }
    copy->localPosition_ = original.localPosition_;
    copy->localScale_ = original.localScale_;
    copy->localRotationDeg_ = original.localRotationDeg_;
    copy->sortingLayer_ = original.sortingLayer_;
    copy->sortingOrder_ = original.sortingOrder_;
    copy->hasSorting_ = original.hasSorting_;
    copy->activeSelf_ = original.activeSelf_;
    map.Add(original, *copy);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> cloned = component->Clone();
        const Component& source = *component;
        if (cloned == nullptr) {
            throw std::runtime_error("Cannot copy '" + original.name_ + "': its component " +
                                     typeid(source).name() + " cannot be cloned");
        }
        // typeid on the dereferenced objects compares their dynamic types. Without this check an
        // inherited Clone would silently produce a base object and lose the subclass's part.
        if (typeid(*cloned) != typeid(source)) {  // a subclass that took its base's Clone
            throw std::runtime_error("Cannot copy '" + original.name_ + "': its component " +
                                     typeid(source).name() + " clones as a " + typeid(*cloned).name() +
                                     "; give it its own Clone (Cloneable)");
        }
        map.Add(*component, *cloned);
        cloned->object_ = copy.get();
        copy->components_.push_back(std::move(cloned));
    }
    // Destroyed children stay in the list until CollectGarbage, so they have to be skipped here.
    for (const auto& child : original.children_) {
        if (child->destroyed_) {
            continue;
        }
        std::unique_ptr<SceneObject> childCopy = Copy(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

// Takes ownership and links the object. parent_ is set first so that MarkSiblingsChanged raises
// the layout version of the new parent. The caller must call RefreshActivity afterwards, since no
// callback for waking is sent here.
void Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->parent_ = parent;
    object->MarkSiblingsChanged();
    if (parent != nullptr) {
        SceneObject& adopted = *object;
        parent->children_.push_back(std::move(object));
        if (parent->destroyed_) {
            adopted.MarkDestroyed();  // it goes with its parent; handles to it must notice
            hasGarbage_ = true;
        }
        return;
    }
    object->attached_ = true;
    (object->template_ ? templates_ : roots_).push_back(std::move(object));
}

// Must match the choice Adopt makes, because detaching and sibling order search the returned list
// for the object.
std::vector<std::unique_ptr<SceneObject>>& Scene::Owner(const SceneObject& object) {
    if (object.parent_ != nullptr) {
        return object.parent_->children_;
    }
    return object.template_ ? templates_ : roots_;
}

SceneObject* Scene::Find(std::string_view namePath) const {
    return SceneObject::FindByPath(roots_, namePath);
}

void Scene::Unload() {
    // The count is taken first, so roots created by an OnDestroy during the unload are not
    // destroyed with the old ones. Destroy only marks, so the indices stay valid.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!roots_[i]->keptAcrossLoads_) {
            roots_[i]->Destroy();
        }
    }
}

// The startQueued_ flag keeps a component in the queue once, even if it is enabled, disabled and
// enabled again before its Start.
void Scene::QueueStart(Component& component) {
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(&component);
    }
}

void Scene::RunStarts() {
    startScratch_.swap(pendingStarts_);  // components enabled during this pass start next frame
    for (Component* component : startScratch_) {
        // Cleared before the check, so a component skipped because it is disabled can be queued
        // again. One destroyed earlier in this pass is skipped too, as destruction clears
        // enableNotified_.
        component->startQueued_ = false;
        if (component->started_ || !component->enableNotified_) {
            continue;  // queued again when it is next enabled
        }
        // Set before the call, so a Start that fails is not repeated and the component still gets
        // its updates.
        component->started_ = true;
        SafeCall("Start", component->object_->Name(), [component] { component->Start(); });
    }
    startScratch_.clear();
}

// Goes by index because a callback may append to the list and move its storage. With 5 components
// at the start, a sixth added by the second one is not visited in this pass.
template <class Call>
void Scene::ForEachRunning(const char* what, Call call) {
    const std::size_t count = behaviours_.size();  // components added during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = behaviours_[i];
        if (component->started_ && component->enableNotified_) {
            SafeCall(what, component->object_->Name(), [&] { call(*component); });
        }
    }
}

void Scene::RunFixedUpdate(float fixedDtSec) {
    ForEachRunning("FixedUpdate", [fixedDtSec](Component& component) { component.FixedUpdate(fixedDtSec); });
}

void Scene::RunUpdate(float dtSec) {
    ForEachRunning("Update", [dtSec](Component& component) { component.Update(dtSec); });
}

void Scene::RunLateUpdate() {
    ForEachRunning("LateUpdate", [](Component& component) { component.LateUpdate(); });
}

// Like the updates, this reaches only components that are enabled and have had their Start.
void Scene::SendFocus(bool hasFocus) {
    ForEachRunning("OnApplicationFocus",
                   [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::SendPause(bool paused) {
    ForEachRunning("OnApplicationPause",
                   [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::SendQuit() {
    ForEachRunning("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Scene::CollectGarbage() {
    if (!hasGarbage_) {
        return;
    }
    hasGarbage_ = false;
    // The predicate reads the component's object, so both pointer lists must be purged before
    // FreeDestroyed releases the objects. startScratch_ needs no purge: it is empty outside
    // RunStarts.
    const auto gone = [](const Component* component) { return component->object_->destroyed_; };
    std::erase_if(behaviours_, gone);
    std::erase_if(pendingStarts_, gone);
    FreeDestroyed(roots_);
    FreeDestroyed(templates_);
}

void Scene::MarkAllTransformsChanged() {
    for (const auto& root : roots_) {
        root->MarkTransformChanged();
    }
    for (const auto& root : templates_) {
        root->MarkTransformChanged();
    }
}

// Erasing an object frees its whole subtree through children_, so the recursion visits only
// survivors, which may hold destroyed children.
void Scene::FreeDestroyed(std::vector<std::unique_ptr<SceneObject>>& objects) {
    std::erase_if(objects, [](const auto& object) { return object->destroyed_; });
    for (const auto& object : objects) {
        FreeDestroyed(object->children_);
    }
}

}  // namespace hb::engine
