#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/DrawCommand.h"
#include "engine/core/IRenderer.h"
#include "engine/core/TextureRegistry.h"
#include "engine/sdl/SdlShapeCache.h"
#include "engine/sdl/SdlTextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace hb::engine {

class SdlFont;

/// Draws a DrawList into an SDL window: triangles through SDL_RenderGeometry, text through
/// SDL_ttf, vector shapes rasterised by Cairo into cached textures. Textures of the registry are
/// uploaded on first use and again when their version changes. Texture coordinates are
/// clamped to 0..1 (elements that repeat a texture split their geometry), and triangles SDL
/// refuses are skipped one by one, never with the rest of their command. Can write one frame to
/// a PNG file.
class SdlRenderer : public IRenderer {
public:
    struct Settings {
        /// Presents wait for the display's refresh; off where frames must not wait (fixed steps).
        bool vsync = false;
        std::size_t textCacheLines = 256;        // rendered lines kept as textures
        std::size_t shapeCacheSize = 512;        // rasterised shapes kept as textures
        std::size_t shapeCacheBytes = 64 << 20;  // and at most this many bytes of them
    };

    /// Throws std::runtime_error when SDL has no renderer for `window`.
    SdlRenderer(SDL_Window* window, SdlFont& font, Settings settings);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 WindowSize() const override;
    void Render(const DrawList& list, const TextureRegistry& textures) override;

    /// The next Render writes its frame to `pngPath` before showing it.
    void RequestScreenshot(std::string pngPath);
    bool ScreenshotPending() const { return !screenshotPath_.empty(); }
    /// Why the last screenshot was not written; empty when it was.
    const std::string& ScreenshotError() const { return screenshotError_; }

    /// The SVG documents of Svg shapes; may be nullptr. Kept by pointer: it must outlive the
    /// renderer.
    void SetVectorArt(const VectorArt* art) { shapeCache_.SetArt(art); }

    SDL_Renderer* Handle() const { return renderer_; }
    /// Whether vsync was asked for and the renderer presents with it.
    bool Vsync() const { return vsync_; }
    const SdlTextCache& TextCache() const { return textCache_; }
    const SdlShapeCache& ShapeCache() const { return shapeCache_; }

private:
    /// One quad as a copy of a texture part (texels) onto a window rectangle.
    struct QuadCopy {
        int sourceX, sourceY, sourceWidth, sourceHeight;
        Rect target;
        bool flipX, flipY;
        std::uint8_t red, green, blue, alpha;
    };
    static std::optional<QuadCopy> AxisAlignedCopy(const SDL_Vertex& a, const SDL_Vertex& b,
                                                   const SDL_Vertex& c, const SDL_Vertex& d, int textureWidth,
                                                   int textureHeight);

    struct UploadedTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
    };

    void ConvertGeometry(const DrawList& list);
    void ApplyClip(const DrawCommand& command);
    void DrawTriangles(const DrawCommand& command, SDL_Texture* texture);
    void DrawShape(const DrawCommand& command, const DrawList& list);
    /// Draws a command of axis-aligned textured quads through SDL_RenderCopy, much faster than
    /// triangles on the software renderer; false (nothing drawn) for any other command.
    bool CopyQuads(const DrawCommand& command, SDL_Texture* texture);
    void DrawText(const DrawCommand& command, const DrawList& list);
    void DrawTextLine(std::string_view line, const DrawCommand& command, float top);
    void DrawLineTexture(const SdlTextCache::Line& line, int x, int y, Color color);
    SDL_Texture* TextureFor(int id, const TextureRegistry& textures);
    void SaveScreenshot();

    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    SdlFont& font_;
    SdlTextCache textCache_;
    SdlShapeCache shapeCache_;
    std::vector<UploadedTexture> uploaded_;  // index = texture id - 1
    std::vector<SDL_Vertex> vertices_;       // this frame's vertices in SDL's form
    std::vector<int> indices_;
    std::vector<QuadCopy> copies_;  // scratch for CopyQuads
    bool clipped_ = false;
    Rect clip_;
    std::string screenshotPath_;
    std::string screenshotError_;
    bool refusalLogged_ = false;
};

}  // namespace hb::engine
