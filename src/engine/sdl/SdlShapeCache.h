#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/PixelShape.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hb::engine {

class VectorArt;

/// Rasterised shapes as textures, keyed by the shape's pixel form (its parameters and size) and
/// the SVG art's name; least recently used first out when it holds more than `capacity` shapes
/// or `byteBudget` bytes of pixels. A steady frame finds every shape here and rasterises nothing.
class SdlShapeCache {
public:
    SdlShapeCache(SDL_Renderer* renderer, std::size_t capacity, std::size_t byteBudget);
    ~SdlShapeCache();
    SdlShapeCache(const SdlShapeCache&) = delete;
    SdlShapeCache& operator=(const SdlShapeCache&) = delete;

    /// Where Svg shapes find their documents; may be nullptr (they draw nothing then).
    void SetArt(const VectorArt* art) { art_ = art; }
    /// The raster of `shape`; nullptr when it cannot be made. Valid until `capacity` other
    /// shapes have been asked for.
    SDL_Texture* Get(const PixelShape& shape, std::string_view svgName);
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }
    /// Shapes rasterised since the start (cache misses).
    std::uint64_t Rasterisations() const { return rasterisations_; }

private:
    struct KeyView {
        const PixelShape* shape;
        std::string_view svgName;
    };
    struct Entry {
        PixelShape shape;  // svg offsets zeroed: the name is the key
        std::string svgName;
        SDL_Texture* texture = nullptr;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const;
    };

    SDL_Texture* Rasterise(const PixelShape& shape, std::string_view svgName);
    void DropOldest();

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    const VectorArt* art_ = nullptr;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;
    std::vector<std::uint32_t> pixels_;  // scratch for rasterising
    std::uint64_t rasterisations_ = 0;
};

}  // namespace hb::engine
