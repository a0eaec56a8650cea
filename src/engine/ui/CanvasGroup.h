#pragma once

#include <memory>

#include "engine/anim/IColorTarget.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// Controls a whole subtree: its transparency, whether it catches pointers and whether its
/// selectables react. Groups combine down the tree (alphas multiply, a false flag wins) up to a
/// group that ignores its parents. A change of either interaction flag shows at once on the
/// active selectables below it.
class CanvasGroup : public Cloneable<CanvasGroup>, public IColorTarget {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Off: pointers pass through every graphic below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    float GroupAlpha() const override { return alpha_; }
    Color TweenColor() const override { return Color{1, 1, 1, alpha_}; }
    void SetTweenColor(Color color) override { alpha_ = color.a; }

    /// Whether the selectables on `object` may react: every enabled group at or above it is
    /// interactable, up to the first that ignores its parents.
    static bool AllowsInteraction(const SceneObject& object);

private:
    /// The selectables below show their state anew.
    void RefreshSelectables() const;

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace hb::engine
