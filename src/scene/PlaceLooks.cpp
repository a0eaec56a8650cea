#include "scene/PlaceLooks.h"

#include <algorithm>
#include <array>

namespace hb {

namespace {

using Style = KeeperMotions::Style;

// Rose Bed, Tulip Patch, Honey Hive, Sunflower Field, Orchid House, Lily Pond, Cherry Orchard,
// Lavender Hills, Crystal Garden.
constexpr std::array<PlaceLook, PlaceLooks::Count> kLooks = {{
    {"rose-bed", "keeper-gardener", Style::Walker, {60, 164}},
    {"tulip-patch", "keeper-bunny", Style::Walker, {58, 160}},
    {"honey-hive", "keeper-bee", Style::Flyer, {268, 184}},
    {"sunflower-field", "keeper-ladybug", Style::Walker, {268, 156}},
    {"orchid-house", "keeper-butterfly", Style::Flyer, {264, 280}},
    {"lily-pond", "keeper-frog", Style::Walker, {60, 154}},
    {"cherry-orchard", "keeper-robin", Style::Walker, {268, 160}},
    {"lavender-hills", "keeper-snail", Style::Walker, {62, 152}},
    {"crystal-garden", "keeper-mole", Style::Walker, {266, 156}},
}};

}  // namespace

const PlaceLook& PlaceLooks::For(int index) { return kLooks[std::clamp(index, 0, Count - 1)]; }

}  // namespace hb
