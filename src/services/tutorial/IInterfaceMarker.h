#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/math/Rect.h"
#include "core/reactive/Event.h"

namespace hb {

/// What the logic knows of an interface element that the tutorial can point at or wait for.
/// The scene's marker component implements it.
class IInterfaceMarker {
public:
    /// A shop card's marker id is this prefix and the card's item id.
    static constexpr std::string_view ShopCardPrefix = "purchase-";

    virtual ~IInterfaceMarker() = default;
    virtual const std::string& Id() const = 0;
    /// One-shot: subscribers are dropped each time it fires.
    virtual Event<>& Clicked() = 0;
    /// The element's rectangle on screen in viewport units: (0,0) bottom left, (1,1) top right.
    virtual Rect GetRect() const = 0;
    /// Expires when the marker is destroyed; the registry holds only this and a pointer.
    virtual std::weak_ptr<const void> AliveToken() const = 0;
};

}  // namespace hb
