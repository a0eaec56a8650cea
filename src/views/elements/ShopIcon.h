#pragma once

#include <string>
#include <string_view>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hb {

/// The picture of a shop item, told by the item's icon name: a tinted disc of its family
/// (gardeners, multipliers, boosts, income, diamonds), the item's art, and for some a small
/// accent (the gardener's watering can) or a badge ("x3", "24h"). Each item so has its own.
class ShopIcon : public engine::Cloneable<ShopIcon> {
public:
    struct Parts {
        engine::Image* disc = nullptr;
        engine::Image* art = nullptr;
        engine::Image* accent = nullptr;
        engine::Text* badge = nullptr;  // its object is the badge chip
    };

    explicit ShopIcon(Parts parts)
        : _disc(parts.disc), _art(parts.art), _accent(parts.accent), _badge(parts.badge) {}

    /// The art an unknown icon name shows.
    static constexpr const char* FallbackArt = "heart";

    /// The art of the icon called `icon`: an item's Icon, or a place's ("place2").
    static std::string ArtOf(std::string_view icon);
    /// Shows the icon called `icon` (an item's Icon); an unknown name shows the fallback.
    void Show(std::string_view icon);
    /// The art shown; empty before Show.
    const std::string& Art() const { return _shownArt; }
    /// The badge shown; empty when none is.
    std::string Badge() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::ComponentRef<engine::Image> _disc;
    engine::ComponentRef<engine::Image> _art;
    engine::ComponentRef<engine::Image> _accent;
    engine::ComponentRef<engine::Text> _badge;
    std::string _shownArt;
};

}  // namespace hb
