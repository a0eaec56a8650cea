/*
 * Maps an icon name to a look (art, accent, badge, disc colour) and applies it to the parts.
 * LookOf decides by name prefix or exact name and is shared by Show, which draws the whole icon,
 * and ArtOf, which needs only the art name.
 */
#include "views/elements/ShopIcon.h"

#include <array>
#include <charconv>

#include "engine/core/CloneMap.h"
#include "views/UiKit.h"

namespace hb {
namespace {

using engine::VectorShape;

// The places' flowers, place1 to place9.
constexpr std::array<const char*, 9> PlaceArt = {"shop-rose",      "shop-tulip",    "shop-hive",
                                                 "shop-sunflower", "shop-orchid",   "shop-lily",
                                                 "shop-cherry",    "shop-lavender", "shop-crystal"};

// LookOf fills this by position, so the field order matters. A null accent or an empty badge means
// that part is hidden.
struct Look {
    std::string art;
    const char* accent = nullptr;
    std::string badge;
    unsigned disc = 0;
};

// Disc colours as 0xRRGGBBAA, all fully opaque.
constexpr unsigned LeafTint = 0xE3F4DFFF;
constexpr unsigned RoseTint = 0xFDDDE5FF;
constexpr unsigned VioletTint = 0xEDE2FBFF;
constexpr unsigned GoldTint = 0xFFF0C8FF;
constexpr unsigned TealTint = 0xD9F3F7FF;
constexpr unsigned BlushTint = 0xFDE6ECFF;

/// The place number after `prefix` in `icon` ("automate3" -> 3); 0 when there is none.
int PlaceNumber(std::string_view icon, std::string_view prefix) {
    // A bare prefix such as "place" has no number and gives 0.
    if (!icon.starts_with(prefix) || icon.size() <= prefix.size()) {
        return 0;
    }
    int number = 0;
    const char* first = icon.data() + prefix.size();
    // Parsing stops at the first non-digit, so "place2x3" gives 2. Without leading digits, or on
    // overflow, number keeps its 0.
    std::from_chars(first, icon.data() + icon.size(), number);
    // Limits the result to PlaceArt's entries, so callers can index with place - 1; "place12"
    // gives 0 and ends at the fallback art.
    return number >= 1 && number <= static_cast<int>(PlaceArt.size()) ? number : 0;
}

Look LookOf(std::string_view icon) {
    if (const int place = PlaceNumber(icon, "automate")) {
        return {PlaceArt[place - 1], "shop-watering-can", {}, LeafTint};
    }
    if (const int place = PlaceNumber(icon, "place")) {
        // "place2x3", a multiplier; "place2", the place itself
        return icon.ends_with("x3") ? Look{PlaceArt[place - 1], nullptr, "x3", RoseTint}
                                    : Look{PlaceArt[place - 1], nullptr, {}, LeafTint};
    }
    if (icon.starts_with("allx")) {
        // Cuts after "all", keeping the x: "allx5" gets the badge "x5". The "timex" case below
        // does the same.
        return {"shop-bouquet", nullptr, std::string(icon.substr(3)), RoseTint};
    }
    if (icon.starts_with("timex")) {
        return {"shop-hourglass", nullptr, std::string(icon.substr(4)), VioletTint};
    }
    if (icon.starts_with("instantIncome")) {
        // Cuts the whole prefix: "instantIncome24h" gets the badge "24h".
        return {"shop-heart-jar", nullptr, std::string(icon.substr(13)), BlushTint};
    }
    if (icon == "flowerBoost") {
        return {"flower", nullptr, "x2", GoldTint};
    }
    if (icon == "diamonds") {
        return {"shop-diamond-pile", nullptr, {}, TealTint};
    }
    if (icon == "noAds") {
        return {"shop-no-ads", nullptr, {}, BlushTint};
    }
    if (icon == "genie") {
        return {"genie", nullptr, {}, VioletTint};  // the genie himself
    }
    return {ShopIcon::FallbackArt, nullptr, {}, RoseTint};
}

}  // namespace

void ShopIcon::Show(std::string_view icon) {
    const Look look = LookOf(icon);
    _shownArt = look.art;
    if (engine::Image* disc = _disc.Get()) {
        VectorShape shape = VectorShape::Circle(Color::FromRgba(look.disc));
        shape.style.outlineColor = UiKit::Darker(look.disc, 0.08f);
        shape.style.outlineWidth = 4;
        disc->SetShape(std::move(shape));
    }
    if (engine::Image* art = _art.Get()) {
        art->SetShape(VectorShape::Svg(look.art));
    }
    if (engine::Image* accent = _accent.Get()) {
        // Set both ways, because the same icon may be shown again with another name and must lose
        // the earlier accent.
        accent->Object().SetActive(look.accent != nullptr);
        if (look.accent != nullptr) {
            accent->SetShape(VectorShape::Svg(look.accent));
        }
    }
    if (engine::Text* badge = _badge.Get()) {
        // Toggles the label's parent, so the chip around the text disappears with it. The label
        // therefore needs a parent object.
        badge->Object().Parent()->SetActive(!look.badge.empty());
        badge->SetText(look.badge);
    }
}

std::string ShopIcon::ArtOf(std::string_view icon) { return LookOf(icon).art; }

std::string ShopIcon::Badge() const {
    const engine::Text* badge = _badge.Get();
    // A hidden chip counts as no badge, whatever text the label holds.
    return badge != nullptr && badge->Object().Parent()->ActiveSelf() ? badge->GetText() : std::string();
}

// Passes each part reference through the clone map; a part added to this class needs a line here
// too.
void ShopIcon::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_disc);
    map.Remap(_art);
    map.Remap(_accent);
    map.Remap(_badge);
}

}  // namespace hb
