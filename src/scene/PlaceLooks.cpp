#include "scene/PlaceLooks.h"

#include <algorithm>
#include <array>

namespace hb {

namespace {

using Style = KeeperMotions::Style;

// Rose Bed, Tulip Patch, Honey Hive, Sunflower Field, Orchid House, Lily Pond, Cherry Orchard,
// Lavender Hills, Crystal Garden.
constexpr std::array<PlaceLook, PlaceLooks::Count> kLooks = {{
    {"rose-bed", "keeper-gardener", Style::Walker, {60, 176}},
    {"tulip-patch", "keeper-bunny", Style::Walker, {58, 172}},
    {"honey-hive", "keeper-bee", Style::Flyer, {268, 196}},
    {"sunflower-field", "keeper-ladybug", Style::Walker, {268, 168}},
    {"orchid-house", "keeper-butterfly", Style::Flyer, {264, 292}},
    {"lily-pond", "keeper-frog", Style::Walker, {60, 166}},
    {"cherry-orchard", "keeper-robin", Style::Walker, {268, 172}},
    {"lavender-hills", "keeper-snail", Style::Walker, {62, 164}},
    {"crystal-garden", "keeper-mole", Style::Walker, {266, 168}},
}};

}  // namespace

const PlaceLook& PlaceLooks::For(int index) { return kLooks[std::clamp(index, 0, Count - 1)]; }

}  // namespace hb
