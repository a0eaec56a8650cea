#pragma once

#include <limits>
#include <string_view>

#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/utils/Pool.h"

namespace hb {

/// A floating label ("+1.23K") on a UI object with a CanvasGroup: it pops up where it is said,
/// rises and fades out over `lifeSec`, then goes back to its pool (or hides without one).
/// Saying it again while it floats starts it over.
class FlyingText : public engine::Cloneable<FlyingText> {
public:
    float lifeSec = 0.8f;
    /// Canvas units it rises over its life.
    float rise = 150;
    /// The highest canvas y its pivot reaches: said nearer than `rise` below it, it starts lower.
    float ceiling = std::numeric_limits<float>::infinity();

    /// Scene set-up: the label it shows and the pool it goes back to.
    void SetLabel(engine::Text& label) { _label = label; }
    void SetPool(engine::Pool& pool) { _pool = pool; }

    /// Shows `text` with its pivot at `canvasPoint` and starts its life.
    void Say(std::string_view text, Vec2 canvasPoint);
    bool Speaking() const { return _speaking; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { _group = Object().GetComponent<engine::CanvasGroup>(); }
    void Update(float dtSec) override;

private:
    void Apply(float t);

    engine::ComponentRef<engine::Text> _label;
    engine::ComponentRef<engine::Pool> _pool;
    engine::ComponentRef<engine::CanvasGroup> _group;
    Vec2 _from;
    float _age = 0;
    bool _speaking = false;
};

}  // namespace hb
