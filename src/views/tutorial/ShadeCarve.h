#pragma once

#include "core/math/Rect.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextureRegistry.h"
#include "engine/ui/RawImage.h"
#include "services/tutorial/IInterfaceMarker.h"

namespace hb {

/// Cuts the tutorial shade's hole around a marked element. The shade is a RawImage stretched
/// over the canvas drawing ShadeTexture with clamped edges: dark all over but for a soft,
/// rounded hole in its middle. Carving points the image's texture rectangle so that the
/// texture spans the test rectangle, twice the element's size and centred on it; outside it
/// the texture's dark edge stretches over the rest of the screen.
class ShadeCarve : public engine::Component {
public:
    /// The test rectangle's size in element sizes.
    static constexpr float kTestScale = 2;
    /// The clear part of the texture, a share of its size; the hole is a little larger than
    /// the element (kTestScale times this).
    static constexpr float kHoleShare = 0.6f;
    static constexpr const char* kTextureName = "tutorial-shade";

    /// The shade texture, made and registered on first use.
    static int ShadeTexture(engine::TextureRegistry& textures);

    /// Scene set-up: the image that draws the shade (on this object).
    void SetImage(engine::RawImage& image) { _rawImage = image; }

    /// Moves the hole onto the marker's element.
    void Carve(const IInterfaceMarker& marker);
    /// The test rectangle for an element's viewport rectangle, in the shade's local units with
    /// the origin at the shade's centre.
    void SetTestRect(Rect viewport);
    /// Points the texture rectangle at the test rectangle; an empty one leaves no hole.
    void MatchTestRect();
    Rect TestRect() const { return _testRect; }
    /// The clear hole on the canvas.
    Rect HoleOnCanvas() const;

private:
    engine::ComponentRef<engine::RawImage> _rawImage;
    Rect _testRect;
};

}  // namespace hb
