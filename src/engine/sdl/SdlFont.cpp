/*
 * Cuts a line of text into stretches by which font file has the glyphs, then measures or draws
 * those stretches. Measure and Render both go through Split, which fills segments_, and Split gets
 * its fonts from Open, a cache keyed by slot, pixel size and outline that closes the least
 * recently used font when full. The font pointers in segments_ are therefore meant for the call in
 * progress only, and its text views point into the caller's string.
 */
#include "engine/sdl/SdlFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

namespace hb::engine {

namespace {

/// The code point starting at `text[at]`, and moves `at` past it. Bad bytes read as U+FFFD.
Uint32 NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0) {
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead. For E2 82 AC that is 2, then (2 << 6) | 2 is
    // 0x82 and (0x82 << 6) | 0x2C is U+20AC.
    Uint32 codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed, so the next call reads it as a lead of
        // its own.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codePoint;
}

}  // namespace

SdlFont::SdlFont(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("[Font] SDL_ttf cannot start: ") + TTF_GetError());
    }
    if (AtSize(16) == nullptr) {
        // The destructor does not run when the constructor throws, so SDL_ttf is shut down here,
        // after its error text has been copied.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("[Font] cannot open " + files_.regular + ": " + reason);
    }
}

SdlFont::~SdlFont() {
    for (const OpenFont& open : open_) {
        TTF_CloseFont(open.font);
    }
    TTF_Quit();
}

int SdlFont::PixelSize(float fontSize) {
    // Written as a negation so that NaN also gives 1. Above that, 17.5 rounds to 18 and 2000 is
    // cut to 512.
    if (!(fontSize >= 1)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::min(fontSize, static_cast<float>(kMaxPixelSize))));
}

TTF_Font* SdlFont::AtSize(int pixelSize) { return Open(Slot::Regular, pixelSize, 0); }

TTF_Font* SdlFont::Open(Slot slot, int pixelSize, int outlinePx) {
    ++uses_;
    for (OpenFont& open : open_) {
        // The outline is a setting of the font itself, so each outline width gets its own open
        // font instead of changing one that others use.
        if (open.slot == slot && open.pixelSize == pixelSize && open.outlinePx == outlinePx) {
            open.lastUse = uses_;
            return open.font;
        }
    }
    const bool bold = slot == Slot::Bold || slot == Slot::FallbackBold;
    const bool fallback = slot == Slot::Fallback || slot == Slot::FallbackBold;
    const std::string& own = (slot == Slot::Regular    ? files_.regular
                              : slot == Slot::Bold     ? files_.bold
                              : slot == Slot::Fallback ? files_.fallback
                                                       : files_.fallbackBold);
    // A bold slot without its own file borrows the regular file of the same pair, and SDL_ttf
    // thickens it below.
    const std::string& path = !own.empty() ? own : fallback ? files_.fallback : files_.regular;
    if (path.empty()) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    if (bold && own.empty()) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    if (outlinePx > 0) {
        TTF_SetFontOutline(font, outlinePx);
    }
    if (open_.size() == kMaxOpenSizes) {
        auto oldest = std::min_element(open_.begin(), open_.end(), [](const OpenFont& a, const OpenFont& b) {
            return a.lastUse < b.lastUse;
        });
        TTF_CloseFont(oldest->font);
        open_.erase(oldest);
    }
    open_.push_back({slot, pixelSize, outlinePx, font, uses_});
    return font;
}

const char* SdlFont::Terminated(std::string_view text) {
    scratch_.assign(text);
    return scratch_.c_str();
}

bool SdlFont::Split(std::string_view utf8, int pixelSize, FontWeight weight, int outlinePx) {
    segments_.clear();
    const bool bold = weight == FontWeight::Bold;
    TTF_Font* face = Open(bold ? Slot::Bold : Slot::Regular, pixelSize, outlinePx);
    if (face == nullptr) {
        return false;
    }
    TTF_Font* fallback = nullptr;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t start = at;
        const Uint32 codePoint = NextCodePoint(utf8, at);
        TTF_Font* font = face;
        // ASCII is taken from the face without asking, so a space after a fallback character
        // starts a new stretch.
        if (codePoint >= 0x80 && !files_.fallback.empty() && TTF_GlyphIsProvided32(face, codePoint) == 0) {
            if (fallback == nullptr) {
                fallback = Open(bold ? Slot::FallbackBold : Slot::Fallback, pixelSize, outlinePx);
            }
            font = fallback != nullptr ? fallback : face;
        }
        if (!segments_.empty() && segments_.back().font == font) {
            Segment& last = segments_.back();
            // Characters are read in order, so the new bytes directly follow the last stretch and
            // its view can simply be lengthened.
            last.text = std::string_view(last.text.data(), last.text.size() + (at - start));
        } else {
            segments_.push_back({utf8.substr(start, at - start), font});
        }
    }
    return true;
}

Vec2 SdlFont::Measure(std::string_view utf8, float fontSize, FontWeight weight) {
    const int pixelSize = PixelSize(fontSize);
    // Still open after Split, which adds at most two more fonts to a cache that holds 32.
    TTF_Font* regular = AtSize(pixelSize);
    if (regular == nullptr || !Split(utf8, pixelSize, weight, 0)) {
        return {};
    }
    int total = 0;
    for (const Segment& segment : segments_) {
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(segment.font, Terminated(segment.text), &width, &height) == 0) {
            total += width;
        }
    }
    // The height is the regular face's whatever the weight or fallback, so lines of one size are
    // equally high.
    return {static_cast<float>(total), static_cast<float>(TTF_FontHeight(regular))};
}

SDL_Surface* SdlFont::Render(std::string_view utf8, int pixelSize, FontWeight weight, int outlinePx) {
    if (utf8.empty() || !Split(utf8, pixelSize, weight, outlinePx)) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    if (segments_.size() == 1) {
        return TTF_RenderUTF8_Blended(segments_[0].font, Terminated(segments_[0].text), white);
    }
    // Stretches from different files side by side on one baseline.
    std::vector<SDL_Surface*> parts;
    // Each part has an outline margin on both sides, and neighbours overlap by 2 * outlinePx. With
    // an outline of 2, parts 54 and 34 wide give 4 + 50 + 30 = 84, and the second starts at x =
    // 50.
    int width = 2 * outlinePx;
    int ascent = 0;
    int descent = 0;
    for (const Segment& segment : segments_) {
        SDL_Surface* part = TTF_RenderUTF8_Blended(segment.font, Terminated(segment.text), white);
        // A failed part is kept as nullptr so that parts[i] still belongs to segments_[i].
        parts.push_back(part);
        if (part != nullptr) {
            width += part->w - 2 * outlinePx;
            ascent = std::max(ascent, TTF_FontAscent(segment.font));
            descent = std::max(descent, part->h - TTF_FontAscent(segment.font));
        }
    }
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* part = parts[i];
        if (part == nullptr) {
            continue;
        }
        if (line != nullptr) {
            // Blending keeps a part's transparent margin from wiping out the neighbour it
            // overlaps.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
            SDL_Rect target{x, ascent - TTF_FontAscent(segments_[i].font), part->w, part->h};
            SDL_BlitSurface(part, nullptr, line, &target);
        }
        x += part->w - 2 * outlinePx;
        SDL_FreeSurface(part);
    }
    return line;
}

}  // namespace hb::engine
