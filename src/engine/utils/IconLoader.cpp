/*
 * Serves icons by name from one set of folders shared by the whole program. SetFolders installs
 * the painters and scene objects, the first LoadIcon paints and registers every icon, and later
 * calls only search the resulting ids. The built-in icons are shape tests in a -1..1 square,
 * turned into pixels by Paint.
 */
#include "engine/utils/IconLoader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/math/Color.h"

namespace hb::engine {

namespace {

struct Folders {
    TextureRegistry* textures = nullptr;
    std::vector<IconLoader::NamedPainter> icons;
    std::vector<ObjectRef> animatedIcons;
    std::vector<std::pair<std::string, int>> loaded;  // name -> texture id, in folder order
    bool iconsLoaded = false;
};

Folders& Current() {
    static Folders folders;
    return folders;
}

using Shape = std::function<bool(float x, float y)>;  // x, y in -1..1, y up

/// Paints `shape` in `rgba` with 4x4 supersampled edges.
Texture Paint(int size, unsigned rgba, const Shape& shape) {
    const Color color = Color::FromRgba(rgba);
    Texture texture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4)), 1};
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            int covered = 0;
            for (int sample = 0; sample < 16; ++sample) {
                // Each pixel is tested at the centres of a 4x4 grid. At size 4, the first sample
                // of column 0 lies at 0.125 / 4 * 2 - 1 = -0.9375. Row 0 is the top, so y is
                // flipped.
                const float x = (column + (sample % 4 + 0.5f) / 4) / size * 2 - 1;
                const float y = 1 - (row + (sample / 4 + 0.5f) / 4) / size * 2;
                covered += shape(x, y) ? 1 : 0;
            }
            std::uint8_t* pixel = &texture.rgba[static_cast<std::size_t>((row * size + column) * 4)];
            pixel[0] = static_cast<std::uint8_t>(color.r * 255);
            pixel[1] = static_cast<std::uint8_t>(color.g * 255);
            pixel[2] = static_cast<std::uint8_t>(color.b * 255);
            // Only alpha carries the coverage and the colour stays at full strength at the edges.
            // An opaque pixel with 8 of 16 samples covered gets alpha 127.
            pixel[3] = static_cast<std::uint8_t>(color.a * 255 * covered / 16);
        }
    }
    return texture;
}

// The heart curve (u² + v² - 1)³ = u²v³, shrunk and shifted to stay inside the square; its lower
// tip at v = -1 lands at y = -0.96.
bool Heart(float x, float y) {
    const float u = x * 1.25f;
    const float v = y * 1.25f + 0.2f;
    const float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
}

bool Star(float x, float y) {
    const float angle = std::atan2(y, x) + std::numbers::pi_v<float> / 2;
    const float wave = std::cos(5 * angle) * 0.5f + 0.5f;  // 1 at the points
    // The radius limit swings between 0.45 and 0.95 five times around the circle.
    return std::sqrt(x * x + y * y) <= 0.45f + 0.5f * wave;
}

bool Flower(float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    // The absolute value makes the cosine repeat every 72 degrees, which gives five petals
    // reaching 0.95.
    return radius <= 0.55f + 0.4f * std::abs(std::cos(2.5f * std::atan2(y, x)));
}

bool Lock(float x, float y) {
    const bool body = std::abs(x) <= 0.7f && y >= -0.9f && y <= 0.1f;
    const float ring = std::sqrt(x * x + (y - 0.1f) * (y - 0.1f));
    // Only the half of the ring above the body's top edge counts, which forms the shackle.
    return body || (y > 0.1f && ring <= 0.55f && ring >= 0.35f);
}

}  // namespace

void IconLoader::SetFolders(TextureRegistry& textures, std::vector<NamedPainter> icons,
                            std::vector<ObjectRef> animatedIcons) {
    Folders& folders = Current();
    // Starting from a fresh value also drops the cached ids, so the next LoadIcon registers the
    // new icons. The registry is only pointed to and must outlive its use here.
    folders = Folders{};
    folders.textures = &textures;
    folders.icons = std::move(icons);
    folders.animatedIcons = std::move(animatedIcons);
}

void IconLoader::Reset() { Current() = Folders{}; }

int IconLoader::LoadIcon(std::string_view id) {
    Folders& folders = Current();
    if (folders.textures == nullptr) {
        // 0 stands for no texture, both here and for an unknown name.
        return 0;
    }
    if (!folders.iconsLoaded) {
        folders.iconsLoaded = true;
        for (const NamedPainter& icon : folders.icons) {
            // A name already in the registry is reused, so installing the same icons again does
            // not repaint them.
            int textureId = folders.textures->Find(icon.name);
            if (textureId == 0) {
                textureId = folders.textures->Add(icon.name, icon.paint());
            }
            folders.loaded.emplace_back(icon.name, textureId);
        }
    }
    const auto found = std::find_if(folders.loaded.begin(), folders.loaded.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    return found == folders.loaded.end() ? 0 : found->second;
}

SceneObject* IconLoader::LoadAnimatedIcon(std::string_view id) {
    for (const ObjectRef& icon : Current().animatedIcons) {
        // References that no longer give an object are skipped. The caller gets the listed object
        // itself, not a copy.
        if (SceneObject* object = icon.Get(); object != nullptr && object->Name() == id) {
            return object;
        }
    }
    return nullptr;
}

std::vector<IconLoader::NamedPainter> IconLoader::ProceduralIcons(int sizePx) {
    const auto painter = [sizePx](unsigned rgba, Shape shape) {
        // Nothing is painted yet; the closure keeps its own size, colour and shape until LoadIcon
        // runs it.
        return [sizePx, rgba, shape = std::move(shape)] { return Paint(sizePx, rgba, shape); };
    };
    return {
        {"heart", painter(0xE8476AFF, Heart)},
        {"coin", painter(0xF2C230FF, [](float x, float y) { return x * x + y * y <= 0.9f; })},
        {"disc", painter(0xFFFFFFFF, [](float x, float y) { return x * x + y * y <= 1; })},
        {"star", painter(0xFFD84AFF, Star)},
        {"gem", painter(0x4AC8F0FF, [](float x, float y) { return std::abs(x) + std::abs(y) <= 0.95f; })},
        {"flower", painter(0xF58FC8FF, Flower)},
        {"lock", painter(0x8A8AA0FF, Lock)},
    };
}

}  // namespace hb::engine
