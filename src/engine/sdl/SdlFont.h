#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vec2.h"
#include "engine/core/TextStyle.h"
#include "engine/sdl/FontFiles.h"

struct _TTF_Font;
struct SDL_Surface;

namespace hb::engine {

/// The game's face opened at the pixel sizes asked for: a regular and a bold file, each with a
/// fallback file for the glyphs it lacks (a character is drawn from the fallback only when the
/// face has no glyph for it). The renderer and the text measurer share it, so text is laid out
/// with the fonts it is drawn with.
class SdlFont {
public:
    /// Opens the regular file once to check it; throws std::runtime_error naming the file when
    /// it cannot. The other files are tried when first needed.
    explicit SdlFont(FontFiles files);
    /// One file for everything, without fallback.
    explicit SdlFont(std::string path) : SdlFont(FontFiles{std::move(path), {}, {}, {}}) {}
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    /// Whole pixel size used for `fontSize` (rounded, at least 1, at most kMaxPixelSize).
    static int PixelSize(float fontSize);
    /// The regular face at `pixelSize`, for line metrics; valid until kMaxOpenSizes other fonts
    /// have been asked for since.
    _TTF_Font* AtSize(int pixelSize);
    /// Width and height of one line of UTF-8 text.
    Vec2 Measure(std::string_view utf8, float fontSize, FontWeight weight = FontWeight::Regular);
    /// One line drawn white with straight alpha, grown by `outlinePx` on every side when it is
    /// above 0 (then it is the outline, to draw under the glyphs). The caller frees it; nullptr
    /// for empty text or when SDL_ttf fails.
    SDL_Surface* Render(std::string_view utf8, int pixelSize, FontWeight weight, int outlinePx);
    const FontFiles& Files() const { return files_; }

    static constexpr int kMaxPixelSize = 512;
    static constexpr std::size_t kMaxOpenSizes = 32;  // a scale tween on a label walks many sizes

private:
    enum class Slot : std::uint8_t { Regular, Bold, Fallback, FallbackBold };
    struct OpenFont {
        Slot slot;
        int pixelSize = 0;
        int outlinePx = 0;
        _TTF_Font* font = nullptr;
        unsigned long lastUse = 0;
    };
    /// A stretch of text drawn from one file.
    struct Segment {
        std::string_view text;
        _TTF_Font* font;
    };

    _TTF_Font* Open(Slot slot, int pixelSize, int outlinePx);
    /// Splits `utf8` into stretches by the file that has their glyphs; false when none opens.
    bool Split(std::string_view utf8, int pixelSize, FontWeight weight, int outlinePx);
    /// The zero-terminated copy SDL_ttf needs.
    const char* Terminated(std::string_view text);

    FontFiles files_;
    std::vector<OpenFont> open_;
    unsigned long uses_ = 0;
    std::vector<Segment> segments_;  // of the last Split
    std::string scratch_;
};

}  // namespace hb::engine
