#pragma once

#include <stdexcept>

#include "engine/utils/DiContainer.h"
#include "engine/utils/Pool.h"

namespace hb::engine {

/// Makes objects from a template through a Pool and injects them: a copy comes out of the
/// pool (or is made), gets its collaborators from the container, and is activated.
class PoolFactory {
public:
    PoolFactory(DiContainer& container, Pool& pool, SceneObject& sample)
        : container_(container), pool_(&pool), sample_(&sample) {}

    /// Throws std::logic_error when the pool or the template was destroyed.
    SceneObject& Create(SceneObject* parent) {
        if (!pool_ || !sample_) {
            throw std::logic_error("PoolFactory: the pool or its template was destroyed");
        }
        SceneObject& object = pool_->Get(*sample_.Get(), parent);
        container_.InjectInto(object);
        object.SetActive(true);
        return object;
    }
    /// Back to the pool; destroyed when the pool is gone.
    void Release(SceneObject& object) {
        if (pool_) {
            pool_->Push(object);
        } else {
            object.Destroy();
        }
    }

private:
    DiContainer& container_;
    ComponentRef<Pool> pool_;
    ObjectRef sample_;
};

}  // namespace hb::engine
