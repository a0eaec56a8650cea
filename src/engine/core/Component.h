#pragma once

#include <memory>

#include "core/math/Color.h"

namespace hb::engine {

class CloneMap;
class DrawContext;
class Engine;
class SceneObject;

/// A behaviour or visual attached to a SceneObject, which owns it.
///
/// Callbacks come from the scene, never from other code:
/// - Awake once, when the object is first active in the hierarchy (at once in AddComponent
///   when it already is);
/// - OnEnable / OnDisable whenever the component becomes or stops being enabled while its
///   object is active in the hierarchy (OnEnable follows Awake);
/// - Start once, at the beginning of the first frame in which it is enabled, before Update;
/// - Update(dt) every frame, FixedUpdate(dt) every fixed step (0.02 s), LateUpdate after all
///   Updates and routines of the frame, only while enabled and active and after Start;
/// - OnDestroy once when its object is destroyed (after OnDisable), if Awake ran.
/// An error escaping a callback is logged and ends only that callback.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    /// The owner. Valid for the component's whole life.
    SceneObject& Object() const { return *object_; }
    /// Shortcut for Object().GetEngine().
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    /// Calls OnEnable / OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy (and not destroyed).
    bool IsActiveAndEnabled() const;

    /// A copy for a clone of the owner (templates). Return nullptr when the component cannot be
    /// copied; cloning its object then fails with std::runtime_error, as it does when the copy
    /// is of another type. Derive from Cloneable<MyComponent> instead of writing it (the base
    /// copy keeps only the enabled flag).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// After a clone: point references at objects or components of the original subtree to
    /// their copies with CloneMap::Remap. Runs on the copy before its Awake.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    /// Transparency applied to this object and everything below it (1 = unchanged). A
    /// transparency group overrides it; the drawing pass multiplies the values down the tree.
    virtual float GroupAlpha() const { return 1.f; }
    /// Whether drawing and pointers below this object are clipped to its rectangle (ClipMask).
    virtual bool ClipsSubtree() const { return false; }
    /// A colour multiplied into everything this component draws (a button's press feedback).
    virtual Color DrawTint() const { return {}; }

protected:
    /// Copies the enabled flag only; the copy belongs to no object until it is added.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dtSec*/) {}
    virtual void FixedUpdate(float /*fixedDtSec*/) {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app gained or lost focus.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The window closed or quitting was asked for: the last chance to save. Once a run.
    virtual void OnApplicationQuit() {}
    /// Adds this frame's drawing; called for visible objects in sorting order.
    virtual void Draw(DrawContext& /*context*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class DrawPass;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace hb::engine
