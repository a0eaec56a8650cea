#pragma once

#include <cstdint>
#include <string_view>

namespace hb::engine {

/// Drawing order between groups of objects: every Default object is drawn before every
/// Character object, and those before every UI object. Within a layer the order number
/// decides, then the place in the hierarchy.
enum class SortingLayer : std::uint8_t { Default, Character, UI };

/// "Default", "Character" or "UI".
std::string_view SortingLayerName(SortingLayer layer);
/// The layer called `name`; throws std::invalid_argument for an unknown name.
SortingLayer SortingLayerFromName(std::string_view name);

}  // namespace hb::engine
