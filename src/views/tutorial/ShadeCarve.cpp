/*
 * Carves the shade by moving texture coordinates instead of repainting pixels: one small texture
 * holds the hole, and the image's texture rectangle decides where it lands. Carve first has
 * SetTestRect turn the marker's viewport rectangle into the stored test rectangle, then
 * MatchTestRect map the texture onto it. HoleOnCanvas reads the same stored rectangle, so its
 * answer is as fresh as the last carve.
 */
#include "views/tutorial/ShadeCarve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hb {

using namespace engine;

namespace {

constexpr int kTextureSize = 128;
// Texture shares: the hole's corner rounding and the soft edge beyond it.
constexpr float kCornerShare = 0.14f;
constexpr float kFeatherShare = 0.07f;

/// Distance from a point to a rounded square of half size `half` centred at the origin;
/// negative inside.
float RoundedSquareDistance(float x, float y, float half, float radius) {
    // With half 0.3 and radius 0.14, the point (0.4, 0) gives qx 0.24 and qy -0.16, hence a
    // distance of 0.24 - 0.14 = 0.1; the centre gives -0.3.
    const float qx = std::abs(x) - (half - radius);
    const float qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

int ShadeCarve::ShadeTexture(TextureRegistry& textures) {
    // An id of 0 counts as not registered yet.
    if (const int id = textures.Find(kTextureName)) {
        return id;
    }
    Texture texture{kTextureSize, kTextureSize,
                    std::vector<std::uint8_t>(kTextureSize * kTextureSize * 4, 255), 0};
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float u = (x + 0.5f) / kTextureSize - 0.5f;
            const float v = (y + 0.5f) / kTextureSize - 0.5f;
            const float distance = RoundedSquareDistance(u, v, kHoleShare / 2, kCornerShare);
            const float t = std::clamp(distance / kFeatherShare, 0.f, 1.f);
            // Smoothstep, flat at both ends so the feather shows no visible rim: halfway through
            // it, t = 0.5 gives alpha 0.5. Along an axis the feather ends 0.37 from the centre, so
            // the texture's border stays opaque, which the clamped edges rely on.
            const float alpha = t * t * (3 - 2 * t);
            texture.rgba[(y * kTextureSize + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
    return textures.Add(kTextureName, std::move(texture));
}

void ShadeCarve::Carve(const IInterfaceMarker& marker) {
    SetTestRect(marker.GetRect());
    MatchTestRect();
}

void ShadeCarve::SetTestRect(Rect viewport) {
    const Vec2 size = Object().Layout().Size();
    const Vec2 centre = viewport.Center();
    const float width = kTestScale * viewport.width * size.x;
    const float height = kTestScale * viewport.height * size.y;
    // For a shade 1000 wide and an element from 0.6 to 0.7, the centre is 0.65 and the width 200,
    // so x = 150 - 100 = 50.
    _testRect = {(centre.x - 0.5f) * size.x - width / 2, (centre.y - 0.5f) * size.y - height / 2, width,
                 height};
}

void ShadeCarve::MatchTestRect() {
    RawImage* image = _rawImage.Get();
    if (image == nullptr) {
        return;
    }
    if (_testRect.width <= 0 || _testRect.height <= 0) {
        // This rectangle lies wholly outside 0..1, so clamping samples the border alone; it also
        // avoids dividing by a zero size below.
        image->SetUvRect({2, 2, 1, 1});  // only the dark edge
        return;
    }
    const Vec2 size = Object().Layout().Size();
    // Expresses the whole shade in units of the test rectangle. With a shade 1000 wide and a test
    // rectangle at 50, 200 wide, u starts at -2.75 and spans 5, reaching 0 at 50 and 1 at 250.
    image->SetUvRect({(-size.x / 2 - _testRect.x) / _testRect.width,
                      (-size.y / 2 - _testRect.y) / _testRect.height, size.x / _testRect.width,
                      size.y / _testRect.height});
}

Rect ShadeCarve::HoleOnCanvas() const {
    const Rect shade = Object().Layout().CanvasRect();
    const Vec2 centre = shade.Center() + _testRect.Center();
    const float width = _testRect.width * kHoleShare;
    const float height = _testRect.height * kHoleShare;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace hb
