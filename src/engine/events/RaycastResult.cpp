/*
 * Ranks two hits by sorting layer, then sorting order, then depth; on a full tie neither is above
 * the other.
 */
#include "engine/events/RaycastResult.h"

namespace hb::engine {

bool RaycastResult::IsAbove(const RaycastResult& other) const {
    if (sortingLayer != other.sortingLayer) {
        return sortingLayer > other.sortingLayer;
    }
    if (sortingOrder != other.sortingOrder) {
        return sortingOrder > other.sortingOrder;
    }
    return depth > other.depth;
}

}  // namespace hb::engine
