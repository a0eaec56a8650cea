/*
 * Finds an object's copy by linear search; null and unpaired pointers come back unchanged.
 */
#include "engine/core/CloneMap.h"

namespace hb::engine {

SceneObject* CloneMap::Map(SceneObject* original) const {
    for (const auto& [from, to] : objects_) {
        if (from == original) {
            return to;
        }
    }
    return original;
}

}  // namespace hb::engine
