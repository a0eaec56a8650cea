#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace hb::engine {

class SdlFont;

/// Rendered lines of text as textures, least recently used first out. Lines are rendered white
/// and tinted when drawn, so a colour or alpha tween reuses one texture.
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

    /// The texture of one line at a whole pixel size; valid until the next call.
    const Line& Get(std::string_view utf8, int pixelSize);
    /// Destroys every texture.
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }

private:
    struct KeyView {
        std::string_view text;
        int pixelSize = 0;
    };
    struct Entry {
        std::string text;
        int pixelSize = 0;
        Line line;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a.pixelSize == b.pixelSize && a.text == b.text; }
    };

    Line Render(const std::string& text, int pixelSize);

    SDL_Renderer* renderer_;
    SdlFont& font_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;  // views into entries_
};

}  // namespace hb::engine
