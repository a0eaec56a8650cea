/*
 * Maps sorting layers to names and back. The reverse lookup compares its argument with the output
 * of the forward switch, so each spelling is written once and matching is exact, including case.
 */
#include "engine/core/SortingLayer.h"

#include <stdexcept>
#include <string>

namespace hb::engine {

std::string_view SortingLayerName(SortingLayer layer) {
    switch (layer) {
        case SortingLayer::Default:
            return "Default";
        case SortingLayer::Character:
            return "Character";
        case SortingLayer::UI:
            return "UI";
    }
    return "Default";
}

SortingLayer SortingLayerFromName(std::string_view name) {
    // A new layer needs an entry here too, or its name throws.
    for (SortingLayer layer : {SortingLayer::Default, SortingLayer::Character, SortingLayer::UI}) {
        if (SortingLayerName(layer) == name) {
            return layer;
        }
    }
    throw std::invalid_argument("Unknown sorting layer '" + std::string(name) + "'");
}

}  // namespace hb::engine
