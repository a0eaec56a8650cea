#include "engine/sdl/SdlFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_ttf.h>

namespace hb::engine {

SdlFont::SdlFont(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("[Font] SDL_ttf cannot start: ") + TTF_GetError());
    }
    if (AtSize(16) == nullptr) {
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("[Font] cannot open " + path_ + ": " + reason);
    }
}

SdlFont::~SdlFont() {
    for (const OpenSize& size : open_) {
        TTF_CloseFont(size.font);
    }
    TTF_Quit();
}

int SdlFont::PixelSize(float fontSize) {
    if (!(fontSize >= 1)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::min(fontSize, static_cast<float>(kMaxPixelSize))));
}

TTF_Font* SdlFont::AtSize(int pixelSize) {
    ++uses_;
    for (OpenSize& size : open_) {
        if (size.pixelSize == pixelSize) {
            size.lastUse = uses_;
            return size.font;
        }
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    if (open_.size() == kMaxOpenSizes) {
        auto oldest = std::min_element(open_.begin(), open_.end(), [](const OpenSize& a, const OpenSize& b) {
            return a.lastUse < b.lastUse;
        });
        TTF_CloseFont(oldest->font);
        open_.erase(oldest);
    }
    open_.push_back({pixelSize, font, uses_});
    return font;
}

Vec2 SdlFont::Measure(std::string_view utf8, float fontSize) {
    TTF_Font* font = AtSize(PixelSize(fontSize));
    if (font == nullptr) {
        return {};
    }
    scratch_.assign(utf8);
    int width = 0;
    int height = 0;
    if (!scratch_.empty() && TTF_SizeUTF8(font, scratch_.c_str(), &width, &height) != 0) {
        return {};
    }
    return {static_cast<float>(width), static_cast<float>(TTF_FontHeight(font))};
}

}  // namespace hb::engine
