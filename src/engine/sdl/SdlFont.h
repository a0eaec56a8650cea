#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vec2.h"

struct _TTF_Font;

namespace hb::engine {

/// One TrueType file opened at the pixel sizes the game asks for. The renderer and the text
/// measurer share it, so text is laid out with the font it is drawn with.
class SdlFont {
public:
    /// Opens `path` once to check it; throws std::runtime_error naming the file when it cannot.
    explicit SdlFont(std::string path);
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    /// Whole pixel size used for `fontSize` (rounded, at least 1, at most kMaxPixelSize).
    static int PixelSize(float fontSize);
    /// The font at `pixelSize`; valid until kMaxOpenSizes other sizes have been asked for since.
    _TTF_Font* AtSize(int pixelSize);
    /// Width and height of one line of UTF-8 text.
    Vec2 Measure(std::string_view utf8, float fontSize);
    const std::string& Path() const { return path_; }

    static constexpr int kMaxPixelSize = 512;
    static constexpr std::size_t kMaxOpenSizes = 16;  // a scale tween on a label walks many sizes

private:
    struct OpenSize {
        int pixelSize = 0;
        _TTF_Font* font = nullptr;
        unsigned long lastUse = 0;
    };

    std::string path_;
    std::vector<OpenSize> open_;
    unsigned long uses_ = 0;
    std::string scratch_;  // zero-terminated copy for SDL_ttf
};

}  // namespace hb::engine
