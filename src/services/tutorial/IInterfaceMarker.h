#pragma once

#include <memory>
#include <string>

#include "core/reactive/Event.h"

namespace hb {

/// A rectangle in viewport coordinates: (0,0) bottom left, (1,1) top right of the screen.
struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// What the logic knows of an interface element that the tutorial can point at or wait for.
/// The scene's marker component implements it.
class IInterfaceMarker {
public:
    virtual ~IInterfaceMarker() = default;
    virtual const std::string& Id() const = 0;
    /// One-shot: subscribers are dropped each time it fires.
    virtual Event<>& Clicked() = 0;
    /// The element's rectangle on screen.
    virtual ViewportRect GetRect() const = 0;
    /// Expires when the marker is destroyed; the registry holds only this and a pointer.
    virtual std::weak_ptr<const void> AliveToken() const = 0;
};

}  // namespace hb
