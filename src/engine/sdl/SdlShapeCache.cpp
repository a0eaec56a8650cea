/*
 * Answers a request for a shape with a texture, painting it through Cairo only when no equal shape
 * is stored. Get moves a hit to the front of entries_; on a miss it drops entries from the back
 * until the new one fits, then rasterises it. The keys of index_ are views into the list's own
 * entries, so an entry's key must leave the index before the entry is destroyed. bytes_ counts
 * four bytes per pixel for each stored entry. The textures belong to the renderer, so Clear has to
 * run while that still exists.
 */
#include "engine/sdl/SdlShapeCache.h"

#include <bit>
#include <functional>

#include <SDL.h>

#include "engine/core/VectorArt.h"
#include "engine/sdl/CairoShapePainter.h"

namespace hb::engine {

namespace {

/// The same shape with the art's place in the draw list forgotten: only the name counts.
PixelShape WithoutSvgPlace(PixelShape shape) {
    // Without this, art whose name moves from text offset 10 to 24 between frames would miss the
    // cache.
    shape.svgOffset = 0;
    shape.svgLength = 0;
    return shape;
}

// The shifted hash makes the order of the values count, so swapped fields do not simply cancel out
// as in a plain xor.
void Mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}
void Mix(std::size_t& hash, float value) {
    // Uses the bit pattern, as converting the number would drop its fraction and make 0.25 and
    // 0.75 both 0.
    Mix(hash, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(value)));
}
void Mix(std::size_t& hash, Color color) {
    Mix(hash, color.r);
    Mix(hash, color.g);
    Mix(hash, color.b);
    Mix(hash, color.a);
}

}  // namespace

// Leaves out svgOffset and svgLength because KeyEqual ignores them, and equal keys must have equal
// hashes.
std::size_t SdlShapeCache::KeyHash::operator()(KeyView key) const {
    const PixelShape& shape = *key.shape;
    const ShapeStyle& style = shape.style;
    std::size_t hash = std::hash<std::string_view>{}(key.svgName);
    Mix(hash, static_cast<std::size_t>(shape.kind));
    Mix(hash, static_cast<std::size_t>(shape.width) << 20 ^ static_cast<std::size_t>(shape.height));
    Mix(hash, static_cast<std::size_t>(shape.padding));
    Mix(hash, shape.cornerRadius);
    Mix(hash, shape.thickness);
    Mix(hash, shape.startDeg);
    Mix(hash, shape.sweepDeg);
    Mix(hash, style.fill);
    Mix(hash, static_cast<std::size_t>(style.gradient));
    Mix(hash, style.gradientEnd);
    Mix(hash, style.outlineWidth);
    Mix(hash, style.outlineColor);
    Mix(hash, style.shadowColor);
    Mix(hash, style.shadowBlur);
    return hash;
}

bool SdlShapeCache::KeyEqual::operator()(KeyView a, KeyView b) const {
    return a.svgName == b.svgName && WithoutSvgPlace(*a.shape) == WithoutSvgPlace(*b.shape);
}

// A capacity of 0 becomes 1, as Get always stores the shape it returns.
SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer, std::size_t capacity, std::size_t byteBudget)
    : renderer_(renderer), capacity_(capacity == 0 ? 1 : capacity), byteBudget_(byteBudget) {
    index_.reserve(capacity_);
}

SdlShapeCache::~SdlShapeCache() { Clear(); }

void SdlShapeCache::Clear() {
    for (Entry& entry : entries_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

void SdlShapeCache::DropOldest() {
    Entry& oldest = entries_.back();
    // Must precede pop_back: erasing hashes and compares the key, which reads the entry.
    index_.erase(KeyView{&oldest.shape, oldest.svgName});
    if (oldest.texture != nullptr) {
        SDL_DestroyTexture(oldest.texture);
    }
    bytes_ -=
        static_cast<std::size_t>(oldest.shape.width) * static_cast<std::size_t>(oldest.shape.height) * 4;
    entries_.pop_back();
}

SDL_Texture* SdlShapeCache::Get(const PixelShape& shape, std::string_view svgName) {
    if (auto found = index_.find(KeyView{&shape, svgName}); found != index_.end()) {
        // Splicing relinks the node without moving the entry, so the iterator and the key's views
        // stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height) * 4;
    // Makes room before adding. A shape larger than the whole budget empties the cache and is then
    // stored alone.
    while (!entries_.empty() && (entries_.size() >= capacity_ || bytes_ + bytes > byteBudget_)) {
        DropOldest();
    }
    bytes_ += bytes;
    entries_.push_front(Entry{WithoutSvgPlace(shape), std::string(svgName), nullptr});
    Entry& entry = entries_.front();
    // A null result is stored too, so a shape that cannot be painted is not attempted in each
    // frame.
    entry.texture = Rasterise(entry.shape, entry.svgName);
    index_.emplace(KeyView{&entry.shape, entry.svgName}, entries_.begin());
    return entry.texture;
}

SDL_Texture* SdlShapeCache::Rasterise(const PixelShape& shape, std::string_view svgName) {
    ++rasterisations_;
    const std::string* svgText = art_ != nullptr && !svgName.empty() ? art_->Find(svgName) : nullptr;
    if (!CairoShapePainter::Paint(shape, svgText, pixels_)) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             shape.width, shape.height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, pixels_.data(), shape.width * 4);
    return texture;
}

}  // namespace hb::engine
