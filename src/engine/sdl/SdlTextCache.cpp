/*
 * Keeps rendered lines in a list ordered by last use, with a hash index whose keys are views into
 * the strings the list entries own. A hit moves its entry to the front; a miss drops the back
 * entry when the cache is full, then renders and indexes a new one. An index key must therefore go
 * before the entry it views.
 */
#include "engine/sdl/SdlTextCache.h"

#include <functional>

#include <SDL.h>

#include "engine/sdl/SdlFont.h"

namespace hb::engine {

// Size, weight and outline start at bits 0, 16 and 20, so small values do not overlap. A collision
// costs only time, since KeyEqual compares the full key.
std::size_t SdlTextCache::KeyHash::operator()(KeyView key) const {
    const std::size_t face = static_cast<std::size_t>(key.face.pixelSize) |
                             static_cast<std::size_t>(key.face.weight) << 16 |
                             static_cast<std::size_t>(key.face.outlinePx) << 20;
    return std::hash<std::string_view>{}(key.text) ^ (face * 0x9E3779B97F4A7C15ull);
}

// A capacity of 0 becomes 1, because Get returns a reference to a stored entry.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFont& font, std::size_t capacity)
    : renderer_(renderer), font_(font), capacity_(capacity == 0 ? 1 : capacity) {
    index_.reserve(capacity_);
}

SdlTextCache::~SdlTextCache() { Clear(); }

void SdlTextCache::Clear() {
    for (Entry& entry : entries_) {
        if (entry.line.texture != nullptr) {
            SDL_DestroyTexture(entry.line.texture);
        }
    }
    index_.clear();
    entries_.clear();
}

const SdlTextCache::Line& SdlTextCache::Get(std::string_view utf8, Face face) {
    if (auto found = index_.find(KeyView{utf8, face}); found != index_.end()) {
        // Splicing relinks the node without moving it, so the iterator and the string view in the
        // index stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->line;
    }
    if (entries_.size() == capacity_) {
        Entry& oldest = entries_.back();
        // Erased while oldest.text is still alive, as the lookup reads it.
        index_.erase(KeyView{oldest.text, oldest.face});
        if (oldest.line.texture != nullptr) {
            SDL_DestroyTexture(oldest.line.texture);
        }
        entries_.pop_back();
    }
    entries_.push_front(Entry{std::string(utf8), face, {}});
    Entry& entry = entries_.front();
    // A failed render is stored too, so it is not tried again until the entry is evicted or
    // cleared.
    entry.line = Render(entry.text, face);
    // The key views the entry's own string, since the caller's text may not outlive the call.
    index_.emplace(KeyView{entry.text, face}, entries_.begin());
    return entry.line;
}

SdlTextCache::Line SdlTextCache::Render(const std::string& text, Face face) {
    SDL_Surface* surface = font_.Render(text, face.pixelSize, face.weight, face.outlinePx);
    if (surface == nullptr) {
        return {};
    }
    Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (line.texture != nullptr) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return line;
}

}  // namespace hb::engine
