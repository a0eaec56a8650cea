/*
 * Plays back one frame's draw commands, in list order, onto an SDL renderer. Render first converts
 * all vertices and indices of the list, because commands only point into those buffers, then sets
 * each command's clip and draws it. Registry textures and cached shapes both end in DrawTriangles,
 * which tries plain rectangle copies before real triangles, while text goes line by line through
 * the text cache. The clip last given to SDL is remembered and has to change together with SDL's
 * own. A pending screenshot is read after the last command and before the present.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "core/log/Logger.h"
#include "core/math/Color.h"
#include "engine/core/DrawVertex.h"
#include "engine/core/TextAlign.h"
#include "engine/core/Texture.h"
#include "engine/sdl/SdlFont.h"

namespace hb::engine {

namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (renderer == nullptr) {
        throw std::runtime_error(std::string("[Render] no SDL renderer for the window: ") + SDL_GetError());
    }
    // Lets untextured triangles honour their alpha; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return renderer;
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

// Rounds outwards so that no partly covered pixel is cut off: x 10.4 with width 5.2 runs from 10
// to ceil(15.6) = 16, six pixels wide. The max keeps a negative size from reaching SDL.
SDL_Rect ToPixels(Rect rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::ceil(rect.y + rect.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// Takes the corners in order round the quad and gives nullopt whenever a single copy could not
// stand in for the two triangles; CopyQuads then leaves the whole command to SDL_RenderGeometry.
std::optional<SdlRenderer::QuadCopy> SdlRenderer::AxisAlignedCopy(const SDL_Vertex& a, const SDL_Vertex& b,
                                                                  const SDL_Vertex& c, const SDL_Vertex& d,
                                                                  int textureWidth, int textureHeight) {
    // a-b and c-d run along x, b-c and d-a along y, in the window and in the texture alike.
    const bool aligned = Near(a.position.y, b.position.y) && Near(b.position.x, c.position.x) &&
                         Near(c.position.y, d.position.y) && Near(d.position.x, a.position.x) &&
                         Near(a.tex_coord.y, b.tex_coord.y) && Near(b.tex_coord.x, c.tex_coord.x) &&
                         Near(c.tex_coord.y, d.tex_coord.y) && Near(d.tex_coord.x, a.tex_coord.x);
    // A copy has one tint, so a quad whose corners differ in colour, such as a gradient, has to
    // stay triangles.
    if (!aligned || !SameColor(a.color, b.color) || !SameColor(a.color, c.color) ||
        !SameColor(a.color, d.color)) {
        return std::nullopt;
    }
    // Corners a and b give the horizontal extent, a and d the vertical one. In a texture 256 wide,
    // u from 0.25 to 0.5 is texels 64 to 128, a source 64 wide. An extent of zero is turned down
    // below, since it leaves no texel to copy.
    const float u0 = a.tex_coord.x * static_cast<float>(textureWidth);
    const float u1 = b.tex_coord.x * static_cast<float>(textureWidth);
    const float v0 = a.tex_coord.y * static_cast<float>(textureHeight);
    const float v1 = d.tex_coord.y * static_cast<float>(textureHeight);
    // Whole texels only: a part between texels would be sampled differently.
    if (!Near(u0, std::round(u0)) || !Near(u1, std::round(u1)) || !Near(v0, std::round(v0)) ||
        !Near(v1, std::round(v1)) || Near(u0, u1) || Near(v0, v1)) {
        return std::nullopt;
    }
    // Only the signs matter: the copy is mirrored when window and texture run in opposite
    // directions, while two backward directions cancel out.
    const float dx = b.position.x - a.position.x;
    const float dy = d.position.y - a.position.y;
    // Edges on whole pixels, each rounded once, so quads that share an edge meet without a seam.
    const float left = std::round(std::min(a.position.x, b.position.x));
    // A quad from 10.6 to 20.4 covers 11 to 20, nine pixels, and a neighbour starting at 20.4
    // begins at 20. Rounding the width of 9.8 by itself would give 10 and overlap that neighbour.
    const float right = std::round(std::max(a.position.x, b.position.x));
    const float top = std::round(std::min(a.position.y, d.position.y));
    const float bottom = std::round(std::max(a.position.y, d.position.y));
    return QuadCopy{static_cast<int>(std::lround(std::min(u0, u1))),
                    static_cast<int>(std::lround(std::min(v0, v1))),
                    static_cast<int>(std::lround(std::abs(u1 - u0))),
                    static_cast<int>(std::lround(std::abs(v1 - v0))),
                    {left, top, right - left, bottom - top},
                    (dx < 0) != (u1 < u0),
                    (dy < 0) != (v1 < v0),
                    a.color.r,
                    a.color.g,
                    a.color.b,
                    a.color.a};
}

// Both caches are given renderer_, so it must stay declared before them in the class: members are
// initialised in declaration order, whatever the order of this list.
SdlRenderer::SdlRenderer(SDL_Window* window, SdlFont& font, Settings settings)
    : renderer_(CreateRenderer(window, settings.vsync)),
      font_(font),
      textCache_(renderer_, font, settings.textCacheLines),
      shapeCache_(renderer_, settings.shapeCacheSize, settings.shapeCacheBytes) {
    // The software renderer names vsync among its flags even when it was not asked for.
    SDL_RendererInfo info;
    // The order of the tests matters: info is uninitialised until SDL_GetRendererInfo succeeds, so
    // its flags are read last.
    vsync_ = settings.vsync && SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (const UploadedTexture& uploaded : uploaded_) {
        // Slots stay null for ids that were never drawn or whose texture could not be created.
        if (uploaded.texture != nullptr) {
            SDL_DestroyTexture(uploaded.texture);
        }
    }
    textCache_.Clear();  // their textures die with the renderer
    // The cache's own destructor runs after this body, when the renderer is gone, so it must find
    // no textures left to destroy.
    shapeCache_.Clear();
    SDL_DestroyRenderer(renderer_);
}

// Measures the renderer's output in pixels, which can exceed the window's nominal size on a
// high-DPI display. Both values stay 0 if SDL cannot tell.
Vec2 SdlRenderer::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Render(const DrawList& list, const TextureRegistry& textures) {
    const Color clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    // SDL's clip and clipped_ are reset as a pair. With only one of them reset, ApplyClip would
    // compare against a state SDL is not in and could skip a needed change.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_RenderClear(renderer_);

    // Must come before the loop: the draw methods read vertices_ and indices_, not the list's own
    // geometry.
    ConvertGeometry(list);
    for (const DrawCommand& command : list.commands) {
        ApplyClip(command);
        switch (command.kind) {
            case DrawCommand::Kind::Triangles:
                // Id 0 means no texture. A null result from TextureFor takes the same path, so
                // those triangles appear in their plain vertex colours.
                DrawTriangles(command,
                              command.textureId == 0 ? nullptr : TextureFor(command.textureId, textures));
                break;
            case DrawCommand::Kind::Text:
                DrawText(command, list);
                break;
            case DrawCommand::Kind::Shape:
                DrawShape(command, list);
                break;
        }
    }
    // Nothing drawn later through the same renderer inherits the last command's clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;

    // SDL does not keep the back buffer's content past a present, so the frame has to be read
    // here.
    if (ScreenshotPending()) {
        SaveScreenshot();
    }
    SDL_RenderPresent(renderer_);
}

// A second request before the next Render replaces the first. Clearing the error matters to
// SaveScreenshot, which takes an empty one as success. An empty path requests nothing, as
// ScreenshotPending tests the path.
void SdlRenderer::RequestScreenshot(std::string pngPath) {
    screenshotPath_ = std::move(pngPath);
    screenshotError_.clear();
}

// Refills member buffers, so their memory is reused from frame to frame. Positions pass through
// unchanged; colours become bytes.
void SdlRenderer::ConvertGeometry(const DrawList& list) {
    vertices_.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& from = list.vertices[i];
        vertices_[i] = SDL_Vertex{
            {from.position.x, from.position.y},
            {ToByte(from.color.r), ToByte(from.color.g), ToByte(from.color.b), ToByte(from.color.a)},
            {std::clamp(from.uv.x, 0.f, 1.f), std::clamp(from.uv.y, 0.f, 1.f)}};  // SDL refuses others
    }
    // SDL_RenderGeometry is given int indices here, so they are copied into that type. They count
    // from the command's firstVertex, not from the start of the list.
    indices_.resize(list.indices.size());
    std::copy(list.indices.begin(), list.indices.end(), indices_.begin());
}

void SdlRenderer::ApplyClip(const DrawCommand& command) {
    // Skips the SDL call when nothing changes. The rectangles are compared only while clipping is
    // on, since clip_ has no effect otherwise.
    if (command.hasClip == clipped_ && (!clipped_ || command.clip == clip_)) {
        return;
    }
    clipped_ = command.hasClip;
    clip_ = command.clip;
    if (clipped_) {
        const SDL_Rect pixels = ToPixels(clip_);
        SDL_RenderSetClipRect(renderer_, &pixels);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderer::DrawTriangles(const DrawCommand& command, SDL_Texture* texture) {
    // The sums are taken in size_t, so a large offset plus a count does not wrap round in a
    // narrower type and pass the range check. A command that reaches past the buffers is dropped
    // whole.
    const std::size_t vertexEnd = std::size_t{command.firstVertex} + command.vertexCount;
    const std::size_t indexEnd = std::size_t{command.firstIndex} + command.indexCount;
    if (command.vertexCount == 0 || vertexEnd > vertices_.size() || indexEnd > indices_.size()) {
        return;
    }
    const SDL_Vertex* vertices = &vertices_[command.firstVertex];
    const int vertexCount = static_cast<int>(command.vertexCount);
    // Without indices the vertices are taken in threes: 0 to 2 form the first triangle, 3 to 5 the
    // second.
    const int* indices = command.indexCount == 0 ? nullptr : &indices_[command.firstIndex];
    // Untextured commands skip this attempt, as a copy needs a source. CopyQuads draws everything
    // or nothing, so going on to triangles never draws a quad twice.
    if (texture != nullptr && CopyQuads(command, texture)) {
        return;
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices,
                           static_cast<int>(command.indexCount)) == 0) {
        return;
    }
    // Logged once in the renderer's lifetime; otherwise a bad command repeated in each frame would
    // flood the log.
    if (!refusalLogged_) {
        Logger::Warning(std::string("[Render] SDL refused triangles; drawing them one by one: ") +
                        SDL_GetError());
        refusalLogged_ = true;
    }
    // Only the triangles SDL refuses are lost, never the rest of the command.
    const int triangles = indices == nullptr ? vertexCount / 3 : static_cast<int>(command.indexCount) / 3;
    // The division above drops an incomplete last triangle: 7 indices give 2.
    for (int triangle = 0; triangle < triangles; ++triangle) {
        SDL_Vertex corners[3];
        bool valid = true;
        for (int corner = 0; corner < 3; ++corner) {
            const int index = indices == nullptr ? triangle * 3 + corner : indices[triangle * 3 + corner];
            // Once one corner fails, valid stays false for the rest of the triangle, so no vertex
            // is read through an index outside the command's range.
            valid = valid && index >= 0 && index < vertexCount;
            corners[corner] = valid ? vertices[index] : SDL_Vertex{};
        }
        if (valid) {
            SDL_RenderGeometry(renderer_, texture, corners, 3, nullptr, 0);
        }
    }
}

// Works in two passes: all quads are checked and collected in copies_, and only then is the first
// one drawn. This is what lets a false result promise that nothing reached the window.
bool SdlRenderer::CopyQuads(const DrawCommand& command, SDL_Texture* texture) {
    // Quads as the draw context makes them: triangles (a, b, c) and (a, c, d).
    if (command.indexCount == 0 || command.indexCount % 6 != 0) {
        return false;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    // If the query fails, the sizes stay 0, each source is empty and AxisAlignedCopy turns the
    // quad down.
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Vertex* vertices = &vertices_[command.firstVertex];
    const int* indices = &indices_[command.firstIndex];
    copies_.clear();
    for (std::uint32_t first = 0; first < command.indexCount; first += 6) {
        const int* quad = indices + first;
        // Indices 0, 1, 2, 0, 2, 3 fit the pattern: the fourth repeats a, the fifth repeats c, and
        // the sixth is d.
        if (quad[3] != quad[0] || quad[4] != quad[2]) {
            return false;
        }
        for (int corner = 0; corner < 6; ++corner) {
            // Checked before the vertices are read below; indices are relative to the command's
            // first vertex.
            if (quad[corner] < 0 || quad[corner] >= static_cast<int>(command.vertexCount)) {
                return false;
            }
        }
        std::optional<QuadCopy> copy =
            AxisAlignedCopy(vertices[quad[0]], vertices[quad[1]], vertices[quad[2]], vertices[quad[5]],
                            textureWidth, textureHeight);
        if (!copy) {
            return false;
        }
        copies_.push_back(*copy);
    }
    for (const QuadCopy& copy : copies_) {
        // The quad's vertex colour becomes the texture's modulation, which SDL multiplies into the
        // copied texels.
        SDL_SetTextureColorMod(texture, copy.red, copy.green, copy.blue);
        SDL_SetTextureAlphaMod(texture, copy.alpha);
        const SDL_Rect source{copy.sourceX, copy.sourceY, copy.sourceWidth, copy.sourceHeight};
        const SDL_FRect target{copy.target.x, copy.target.y, copy.target.width, copy.target.height};
        if (!copy.flipX && !copy.flipY) {
            SDL_RenderCopyF(renderer_, texture, &source, &target);  // the software renderer's fast path
            continue;
        }
        const auto flip = static_cast<SDL_RendererFlip>((copy.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (copy.flipY ? SDL_FLIP_VERTICAL : 0));
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr, flip);
    }
    // Modulation belongs to the texture and outlasts this call, so the last quad's tint is
    // removed; 255 leaves colours as they are.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::DrawShape(const DrawCommand& command, const DrawList& list) {
    if (command.shapeIndex >= list.shapes.size()) {
        return;
    }
    const PixelShape& shape = list.shapes[command.shapeIndex];
    const std::size_t svgEnd = std::size_t{shape.svgOffset} + shape.svgLength;
    // A name range outside the list's text becomes an empty name, and the shape is still looked
    // up.
    const std::string_view svgName =
        svgEnd <= list.text.size() ? std::string_view(list.text).substr(shape.svgOffset, shape.svgLength)
                                   : std::string_view();
    // The null check is needed because DrawTriangles would paint a null texture as a plain
    // coloured area.
    if (SDL_Texture* texture = shapeCache_.Get(shape, svgName)) {
        DrawTriangles(command, texture);
    }
}

void SdlRenderer::DrawText(const DrawCommand& command, const DrawList& list) {
    const std::size_t end = std::size_t{command.textOffset} + command.textLength;
    if (command.textLength == 0 || end > list.text.size()) {
        return;
    }
    const std::string_view text = std::string_view(list.text).substr(command.textOffset, command.textLength);
    TTF_Font* font = font_.AtSize(SdlFont::PixelSize(command.fontSize));
    if (font == nullptr) {
        return;
    }
    const int lineSkip = TTF_FontLineSkip(font);
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // The last line counts with its height, not the line skip. With skip 20, height 18 and three
    // lines the block is 20 * 2 + 18 = 58 high; centred in a box 100 high it starts 21 below the
    // top, and the lines follow at 21, 41 and 61.
    const float blockHeight = static_cast<float>(lineSkip * (lineCount - 1) + TTF_FontHeight(font));
    float top = command.rect.y + (command.rect.height - blockHeight) / 2;
    std::size_t start = 0;
    // The test is <= so that text ending in a newline yields a last empty line, matching
    // lineCount: "a\n" gives "a" and "". When find reports npos, min turns it into the text's end,
    // and the next start ends the loop.
    while (start <= text.size()) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        DrawTextLine(text.substr(start, newline - start), command, top);
        top += static_cast<float>(lineSkip);
        start = newline + 1;
    }
}

void SdlRenderer::DrawTextLine(std::string_view line, const DrawCommand& command, float top) {
    const TextStyle& style = command.textStyle;
    const SdlTextCache::Face face{SdlFont::PixelSize(command.fontSize), style.weight, 0};
    const SdlTextCache::Line glyphs = textCache_.Get(line, face);
    if (glyphs.texture == nullptr) {
        return;
    }
    const Rect& box = command.rect;
    float left = box.x;
    // Other alignments keep the box's left edge. A line wider than its box overhangs: centred, 120
    // pixels in a box of 100 start 10 to the left of it.
    if (command.align == TextAlign::Center) {
        left += (box.width - static_cast<float>(glyphs.width)) / 2;
    } else if (command.align == TextAlign::Right) {
        left += box.width - static_cast<float>(glyphs.width);
    }
    // Whole pixels keep the glyphs sharp.
    const int x = static_cast<int>(std::lround(left));
    const int y = static_cast<int>(std::lround(top));
    // A thin outline still gets one pixel: a width of 0.3 rounds to 0 and is raised to 1.
    const int outlinePx =
        style.HasOutline() ? std::max(1, static_cast<int>(std::lround(style.outlineWidth))) : 0;
    const SdlTextCache::Line outline =
        outlinePx > 0 ? textCache_.Get(line, {face.pixelSize, face.weight, outlinePx}) : SdlTextCache::Line{};
    // The outline starts this far up and to the left so that it surrounds the glyphs. It is 0 when
    // the outline texture could not be had, and the text is then drawn without one.
    const int grown = outline.texture != nullptr ? outlinePx : 0;
    // Painted from back to front: shadow, outline, glyphs. The shadow takes the outline's
    // silhouette if there is one. With x 50, an outline of 2 and a shadow offset of 3, the shadow
    // starts at 51, the outline at 48 and the glyphs at 50.
    if (style.HasShadow()) {
        const SdlTextCache::Line& under = outline.texture != nullptr ? outline : glyphs;
        DrawLineTexture(under, x - grown + static_cast<int>(std::lround(style.shadowOffset.x)),
                        y - grown + static_cast<int>(std::lround(style.shadowOffset.y)), style.shadowColor);
    }
    if (outline.texture != nullptr) {
        DrawLineTexture(outline, x - grown, y - grown, style.outlineColor);
    }
    DrawLineTexture(glyphs, x, y, command.color);
}

// Tints at draw time, so the cache key needs no colour and one outline texture serves both shadow
// and outline. Each draw sets colour and alpha anew, so nothing has to be restored.
void SdlRenderer::DrawLineTexture(const SdlTextCache::Line& line, int x, int y, Color color) {
    SDL_SetTextureColorMod(line.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(line.texture, ToByte(color.a));
    const SDL_Rect target{x, y, line.width, line.height};
    SDL_RenderCopy(renderer_, line.texture, nullptr, &target);
}

SDL_Texture* SdlRenderer::TextureFor(int id, const TextureRegistry& textures) {
    const Texture* source = textures.Get(id);
    // The product is taken in size_t with four bytes per pixel; a shorter buffer would make the
    // upload read past its end.
    if (source == nullptr || source->width <= 0 || source->height <= 0 ||
        source->rgba.size() < std::size_t(source->width) * std::size_t(source->height) * 4) {
        return nullptr;
    }
    // Grows with the registry and keeps the existing slots. It comes before the reference below is
    // taken, because a resize could move the slots.
    if (uploaded_.size() < std::size_t(textures.Count())) {
        uploaded_.resize(textures.Count());
    }
    UploadedTexture& uploaded = uploaded_[id - 1];
    if (uploaded.texture != nullptr && uploaded.version == source->version) {
        return uploaded.texture;
    }
    // An SDL texture cannot change its size, so a new size needs a new texture; with an unchanged
    // size the pixels are replaced in place.
    if (uploaded.texture != nullptr &&
        (uploaded.width != source->width || uploaded.height != source->height)) {
        SDL_DestroyTexture(uploaded.texture);
        uploaded.texture = nullptr;
    }
    if (uploaded.texture == nullptr) {
        uploaded.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             source->width, source->height);
        // The slot stays empty, so the next command with this id tries again.
        if (uploaded.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
        uploaded.width = source->width;
        uploaded.height = source->height;
    }
    SDL_UpdateTexture(uploaded.texture, nullptr, source->rgba.data(), source->width * 4);
    uploaded.version = source->version;
    return uploaded.texture;
}

void SdlRenderer::SaveScreenshot() {
    // The request is taken first, so a failed screenshot is not tried again in the next frame. The
    // clear makes the moved-from string certain to be empty.
    const std::string path = std::move(screenshotPath_);
    screenshotPath_.clear();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    // The steps form one chain, so the first failure is the one reported and its SDL message is
    // fetched before another call can replace it.
    if (surface == nullptr) {
        screenshotError_ = std::string("no surface: ") + SDL_GetError();
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                    surface->pitch) != 0) {
        screenshotError_ = std::string("cannot read the frame: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        screenshotError_ = std::string("cannot write the PNG: ") + IMG_GetError();
    }
    // Reached on success and failure alike; SDL_FreeSurface accepts null.
    SDL_FreeSurface(surface);
    if (screenshotError_.empty()) {
        Logger::Info("[Render] screenshot written to " + path);
    } else {
        Logger::Error("[Render] screenshot " + path + ": " + screenshotError_);
    }
}

}  // namespace hb::engine
