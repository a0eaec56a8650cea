#include "engine/sdl/SdlTextCache.h"

#include <functional>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/SdlFont.h"

namespace hb::engine {

std::size_t SdlTextCache::KeyHash::operator()(KeyView key) const {
    return std::hash<std::string_view>{}(key.text) ^
           (static_cast<std::size_t>(key.pixelSize) * 0x9E3779B97F4A7C15ull);
}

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

const SdlTextCache::Line& SdlTextCache::Get(std::string_view utf8, int pixelSize) {
    if (auto found = index_.find(KeyView{utf8, pixelSize}); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->line;
    }
    if (entries_.size() == capacity_) {
        Entry& oldest = entries_.back();
        index_.erase(KeyView{oldest.text, oldest.pixelSize});
        if (oldest.line.texture != nullptr) {
            SDL_DestroyTexture(oldest.line.texture);
        }
        entries_.pop_back();
    }
    entries_.push_front(Entry{std::string(utf8), pixelSize, {}});
    Entry& entry = entries_.front();
    entry.line = Render(entry.text, pixelSize);
    index_.emplace(KeyView{entry.text, pixelSize}, entries_.begin());
    return entry.line;
}

SdlTextCache::Line SdlTextCache::Render(const std::string& text, int pixelSize) {
    TTF_Font* font = font_.AtSize(pixelSize);
    if (font == nullptr || text.empty()) {
        return {};
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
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
