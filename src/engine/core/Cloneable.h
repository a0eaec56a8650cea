#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace hb::engine {

/// Gives a component its Clone as a plain copy, so a template can be instantiated without a
/// hand-written Clone: `class Spinner : public Cloneable<Spinner> { ... };`, or
/// `Cloneable<Image, Graphic>` to build on another component. The copy constructor decides what
/// the copy takes (write one to leave out handlers or state). References into the template
/// are pointed at the copies in RemapReferences, through CloneMap::Remap.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace hb::engine
