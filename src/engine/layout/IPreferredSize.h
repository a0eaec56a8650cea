#pragma once

namespace hb::engine {

/// A component that knows how big its object would like to be, in the object's local units:
/// what layouts and size fitters read (Text and Image give one; SizeHint sets one by hand).
/// When what it depends on changes, the component calls SceneObject::MarkLayoutChanged.
class IPreferredSize {
public:
    virtual ~IPreferredSize() = default;
    /// The width it needs, unconstrained (one line of text, the sprite's width).
    virtual float PreferredWidth() const = 0;
    /// The height it needs when it is `width` wide (text that wraps grows taller when narrow).
    /// Layouts settle widths first, then ask for heights.
    virtual float PreferredHeight(float width) const = 0;
};

}  // namespace hb::engine
