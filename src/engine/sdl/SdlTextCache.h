#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hb::engine {

class SdlFont;

/// Rendered lines of text as textures, least recently used first out. Lines are rendered white
/// and tinted when drawn, so a colour or alpha tween reuses one texture; an outline is its own
/// line, drawn under the glyphs.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line or a line SDL could not render
        int width = 0;
        int height = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFont& font, std::size_t capacity);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// Which rendering of a line.
    struct Face {
        int pixelSize = 0;
        FontWeight weight = FontWeight::Regular;
        int outlinePx = 0;  // above 0: the outline around the glyphs, that much wider each side

        friend bool operator==(Face, Face) = default;
    };

    /// The texture of one line; valid until the next call.
    const Line& Get(std::string_view utf8, Face face);
    /// Destroys every texture.
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }

private:
    struct KeyView {
        std::string_view text;
        Face face;
    };
    struct Entry {
        std::string text;
        Face face;
        Line line;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a.face == b.face && a.text == b.text; }
    };

    Line Render(const std::string& text, Face face);

    SDL_Renderer* renderer_;
    SdlFont& font_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;  // views into entries_
};

}  // namespace hb::engine
