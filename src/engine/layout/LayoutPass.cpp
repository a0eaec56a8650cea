/*
 * Collects the layout roots of the controllers that need to run, then lays out each root's
 * subtree, widths completely before heights. Measuring climbs from the children to the root, so a
 * parent knows what its children need. Applying goes back down, so a child has the size its parent
 * gave it before it places its own children. Controllers settle during the height pass, when both
 * axes are done for their object.
 */
#include "engine/layout/LayoutPass.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/layout/ChildLayout.h"
#include "engine/layout/LayoutController.h"

namespace hb::engine {
namespace {

bool HasChildLayout(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (component.Enabled() && dynamic_cast<const ChildLayout*>(&component) != nullptr) {
            return true;
        }
    }
    return false;
}

/// Calls `call` on the enabled controllers of `object`, in component order.
template <class Call>
void ForEachController(SceneObject& object, Call call) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* controller = dynamic_cast<LayoutController*>(&component);
            controller && component.Enabled()) {
            call(*controller);
        }
    }
}

}  // namespace

void LayoutPass::Add(LayoutController& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end()) {
        controllers_.push_back(&controller);
    }
}

void LayoutPass::Remove(LayoutController& controller) { std::erase(controllers_, &controller); }

void LayoutPass::Run() {
    roots_.clear();
    for (LayoutController* controller : controllers_) {
        if (controller->NeedsLayout()) {
            AddRoot(RootOf(controller->Object()));
        }
    }
    for (SceneObject* root : roots_) {
        for (int axis = 0; axis < 2; ++axis) {
            Measure(*root, axis);
            Apply(*root, axis);
        }
    }
}

SceneObject& LayoutPass::RootOf(SceneObject& object) {
    SceneObject* root = &object;
    // Climbs only past parents with an enabled layout; a size fitter alone on the parent ends the
    // climb.
    while (root->Parent() != nullptr && root->Parent()->IsUi() && HasChildLayout(*root->Parent())) {
        root = root->Parent();
    }
    return *root;
}

void LayoutPass::AddRoot(SceneObject& root) {
    for (const SceneObject* known : roots_) {
        // A known root at or above this one already covers its subtree.
        if (known->IsSelfOrAncestorOf(root)) {
            return;
        }
    }
    // The new root may lie above earlier ones. Dropping those keeps the subtrees apart, so no
    // object is laid out twice in a run.
    std::erase_if(roots_, [&root](const SceneObject* known) { return root.IsSelfOrAncestorOf(*known); });
    roots_.push_back(&root);
}

void LayoutPass::Measure(SceneObject& object, int axis) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.ActiveInHierarchy() && child.IsUi()) {
            Measure(child, axis);
        }
    }
    ForEachController(object, [axis](LayoutController& controller) { controller.MeasureAxis(axis); });
}

void LayoutPass::Apply(SceneObject& object, int axis) {
    // Own sizes come in a loop of their own, because a fitter may follow the layout in component
    // order and the layout must place children in the fitted size.
    ForEachController(object, [axis](LayoutController& controller) { controller.ApplyOwnSize(axis); });
    ForEachController(object, [axis](LayoutController& controller) { controller.ApplyChildren(axis); });
    // By now the parent and the object's own fitters have set both axes, so Settle remembers the
    // final size.
    if (axis == 1) {
        ForEachController(object, [](LayoutController& controller) { controller.Settle(); });
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.ActiveInHierarchy() && child.IsUi()) {
            Apply(child, axis);
        }
    }
}

}  // namespace hb::engine
