/*
 * Checks the renderer by the pixels it produces. A test fills a DrawList through AddQuad, AddText
 * or a DrawContext, and RenderFrame draws it, saves a screenshot and loads the PNG back as plain
 * RGB. Pixel and InkColumns then inspect that copy. The background is blue, so whatever is drawn
 * in another colour stands out. Other tests look at the text and shape caches, the vsync flag and
 * the report of a failed screenshot.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "core/log/Logger.h"
#include "engine/core/DrawCommand.h"
#include "engine/core/DrawContext.h"
#include "engine/core/TextAlign.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureRegistry.h"
#include "engine/headless/HeadlessTextMeasurer.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTestSetup.h"
#include "support/TempDir.h"

namespace hb::engine {
namespace {

// A pixel with channels from 0 to 255. The stream operator lets GoogleTest print readable colours
// when a comparison fails.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
    friend std::ostream& operator<<(std::ostream& out, Rgb c) {
        return out << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

/// Within a few steps per channel: linear texture filtering bleeds a little across texels.
::testing::AssertionResult Near(Rgb actual, Rgb want) {
    if (std::abs(actual.r - want.r) <= 6 && std::abs(actual.g - want.g) <= 6 &&
        std::abs(actual.b - want.b) <= 6) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not near " << want;
}

// The same blue twice, as the renderer's floats and as the bytes read back; change both together,
// or the background checks fail.
constexpr Color kClear{0, 0, 1, 1};
constexpr Rgb kClearRgb{0, 0, 255};

class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    // The order matters: SDL is prepared first, then the window is opened, and the renderer is
    // built last from that window and the font.
    void SetUp() override {
        test::UseHeadlessSdl();
        platform_ =
            std::make_unique<SdlPlatform>(SdlPlatform::Settings{"test", kWidth, kHeight, true, false});
        font_ = std::make_unique<SdlFont>(FontLocator::Find(""));
        renderer_ =
            std::make_unique<SdlRenderer>(platform_->Window(), *font_, SdlRenderer::Settings{false, 4});
        list_.clearColor = kClear;
    }
    // Runs before the members are destroyed, so the surface is freed while the platform still
    // exists.
    void TearDown() override {
        if (frame_ != nullptr) {
            SDL_FreeSurface(frame_);
        }
    }

    // Adds a rectangle as its own command, with corners clockwise from the top left and the whole
    // texture stretched over it. Texture id 0 draws it in plain colour.
    void AddQuad(Rect rect, Color color, int textureId = 0) {
        const auto first = static_cast<std::uint32_t>(list_.vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(list_.indices.size());
        list_.vertices.push_back({{rect.x, rect.y}, color, {0, 0}});
        list_.vertices.push_back({{rect.x + rect.width, rect.y}, color, {1, 0}});
        list_.vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, color, {1, 1}});
        list_.vertices.push_back({{rect.x, rect.y + rect.height}, color, {0, 1}});
        // Two triangles that share the diagonal from corner 0 to corner 2. The indices count from
        // the command's firstVertex, so they are the same for each quad wherever its vertices lie
        // in the list.
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
            list_.indices.push_back(index);
        }
        DrawCommand command;
        command.textureId = textureId;
        command.firstVertex = first;
        command.vertexCount = 4;
        command.firstIndex = firstIndex;
        command.indexCount = 6;
        list_.commands.push_back(command);
    }

    void AddText(std::string_view text, Rect rect, Color color, float size, TextAlign align) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        // Must be read before the text is appended below. The command finds its string by offset
        // and length in the shared buffer: after "a", the text "b" has offset 1 and length 1.
        command.textOffset = static_cast<std::uint32_t>(list_.text.size());
        command.textLength = static_cast<std::uint32_t>(text.size());
        command.rect = rect;
        command.color = color;
        command.fontSize = size;
        command.align = align;
        list_.text += text;
        list_.commands.push_back(command);
    }

    /// Renders the list and loads the frame back from its PNG.
    void RenderFrame() {
        // The request has to come before Render, which writes the file and clears the pending
        // state checked below.
        renderer_->RequestScreenshot(path_);
        renderer_->Render(list_, textures_);
        ASSERT_EQ(renderer_->ScreenshotError(), "");
        ASSERT_FALSE(renderer_->ScreenshotPending());
        // A test may render several frames, so the surface of the previous one is released before
        // it is replaced.
        if (frame_ != nullptr) {
            SDL_FreeSurface(frame_);
        }
        SDL_Surface* loaded = IMG_Load(path_.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Converted to three bytes a pixel in the order red, green, blue, because Pixel computes
        // its offsets from that layout whatever format the PNG was loaded in.
        frame_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(frame_->w, kWidth);
        ASSERT_EQ(frame_->h, kHeight);
    }

    // Rows lie pitch bytes apart, which can be more than three times the width because of padding.
    // RenderFrame must have succeeded first, and the coordinates are not checked against the
    // frame.
    Rgb Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch;
        return {row[x * 3], row[x * 3 + 1], row[x * 3 + 2]};
    }

    /// Columns of the frame holding a pixel that is not the clear colour, or {-1, -1}.
    std::pair<int, int> InkColumns() const {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                if (!(Pixel(x, y) == kClearRgb)) {
                    // Columns are visited from left to right, so the first hit is kept and the
                    // last one is overwritten. One pixel is enough to count a column, hence the
                    // break.
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    // Members are destroyed in reverse order, so the renderer goes before the font and the
    // platform it was built from.
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<SdlFont> font_;
    std::unique_ptr<SdlRenderer> renderer_;
    DrawList list_;
    TextureRegistry textures_;
    // Has to precede path_, whose initialiser reads it.
    const hb::testing::TempDir directory_;
    const std::string path_ = (directory_.Path() / "frame.png").string();
    SDL_Surface* frame_ = nullptr;
};

TEST_F(SdlRendererTest, FillsTrianglesAndBlendsAlpha) {
    EXPECT_EQ(renderer_->WindowSize(), (Vec2{kWidth, kHeight}));
    AddQuad({10, 10, 50, 50}, {1, 0, 0, 1});
    AddQuad({100, 10, 50, 50}, {1, 1, 1, 0.5f});
    RenderFrame();
    EXPECT_EQ(Pixel(0, 0), kClearRgb);
    EXPECT_EQ(Pixel(35, 35), (Rgb{255, 0, 0}));
    // The quad covers pixels 10 to 59 in both directions, so this is its last corner pixel and
    // (61, 61) lies outside.
    EXPECT_EQ(Pixel(59, 59), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(61, 61), kClearRgb);
    const Rgb blended = Pixel(125, 35);
    // White at half alpha over blue: red rises from 0 to 0.5 * 255, about 128, and blue stays at
    // 255.
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 255, 1);
}

TEST_F(SdlRendererTest, UploadsTexturesAndReuploadsANewVersion) {
    // Rows run from the top: red and green, then blue and white. Stretched over 100 pixels, each
    // texel covers 50 by 50, so the samples at 25 and 75 fall on texel centres, farthest from any
    // bleeding.
    Texture texture{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}, 1};
    const int id = textures_.Add("quarters", texture);
    AddQuad({0, 0, 100, 100}, {1, 1, 1, 1}, id);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(25, 25), {255, 0, 0}));
    EXPECT_TRUE(Near(Pixel(75, 25), {0, 255, 0}));
    EXPECT_TRUE(Near(Pixel(25, 75), {0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(75, 75), {255, 255, 255}));

    // The texture is replaced in place under the same id, so the quad's command needs no change.
    // The raised version marks the copy uploaded for the first frame as out of date.
    Texture& changed = *textures_.GetMutable(id);
    changed = Texture{1, 1, {255, 255, 0, 255}, changed.version + 1};  // a new size too
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(25, 25), {255, 255, 0}));
    EXPECT_TRUE(Near(Pixel(75, 75), {255, 255, 0}));
}

TEST_F(SdlRendererTest, MirroredAndPartialTextureQuadsKeepTheirTexels) {
    // Red, green, blue, white side by side; quads that show parts of it, some mirrored.
    const int id = textures_.Add(
        "strip", Texture{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}, 1});
    // Each texel spans a quarter of the strip. Coordinates from 0.25 to 0.75 therefore show green
    // and then blue, and swapping the two ends mirrors the picture.
    const struct {
        Vec2 u;  // the texture columns at the quad's left and right edges
        Rgb left, right;
    } cases[] = {{{0, 1}, {255, 0, 0}, {255, 255, 255}},
                 {{1, 0}, {255, 255, 255}, {255, 0, 0}},
                 {{0.25f, 0.75f}, {0, 255, 0}, {0, 0, 255}},
                 {{0.75f, 0.25f}, {0, 0, 255}, {0, 255, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.u.x << ".." << c.u.y);
        list_.Clear();
        AddQuad({0, 0, 200, 100}, {1, 1, 1, 1}, id);
        // AddQuad puts the left edge in corners 0 and 3 and the right edge in corners 1 and 2.
        for (int corner : {0, 3}) {
            list_.vertices[corner].uv.x = c.u.x;
        }
        for (int corner : {1, 2}) {
            list_.vertices[corner].uv.x = c.u.y;
        }
        RenderFrame();
        EXPECT_TRUE(Near(Pixel(5, 50), c.left));
        EXPECT_TRUE(Near(Pixel(194, 50), c.right));
    }
}

TEST_F(SdlRendererTest, TexturedQuadsSharingAFractionalEdgeLeaveNoSeam) {
    const int id = textures_.Add("white", Texture{1, 1, {255, 255, 255, 255}, 1});
    // The edges lie on both sides of a half pixel and exactly on it, so they round in different
    // directions. If the two quads rounded the shared edge differently, a column of blue
    // background could show between them.
    for (float edge : {60.3f, 60.5f, 60.7f, 61.49f}) {
        SCOPED_TRACE(edge);
        list_.Clear();
        AddQuad({20.4f, 10, edge - 20.4f, 50}, {1, 0, 0, 1}, id);
        AddQuad({edge, 10, 120.6f - edge, 50}, {1, 0, 0, 1}, id);
        RenderFrame();
        // Columns 21 to 119 lie wholly between the outer edges at 20.4 and 120.6, so each must be
        // pure red, the one holding the shared edge included.
        for (int x = 21; x < 120; ++x) {
            ASSERT_EQ(Pixel(x, 35), (Rgb{255, 0, 0})) << "column " << x;
        }
    }
}

TEST_F(SdlRendererTest, VertexColourTintsTheTexture) {
    const int id = textures_.Add("white", Texture{1, 1, {255, 255, 255, 255}, 1});
    AddQuad({0, 0, 100, 100}, {0, 1, 0, 1}, id);
    RenderFrame();
    // The vertex colour multiplies the texel, so white times green gives green.
    EXPECT_EQ(Pixel(50, 50), (Rgb{0, 255, 0}));
}

TEST_F(SdlRendererTest, ATextureCoordinateOutsideTheTextureLosesNoDrawing) {
    const int id = textures_.Add("white", Texture{1, 1, {255, 255, 255, 255}, 1});
    AddQuad({0, 0, 50, 50}, {1, 0, 0, 1}, id);
    AddQuad({100, 0, 50, 50}, {0, 1, 0, 1}, id);
    // One batch of both quads; the first reaches past the texture's edge.
    list_.commands[0].vertexCount = 8;
    list_.commands[0].indexCount = 12;
    // The first command now spans both quads, so the second quad's own command has to go or it
    // would be drawn twice.
    list_.commands.pop_back();
    // AddQuad wrote 0, 1, 2, 0, 2, 3 for the second quad; in the joined batch these become 4, 5,
    // 6, 4, 6, 7.
    for (std::size_t i = 6; i < 12; ++i) {
        list_.indices[i] += 4;  // the second quad's indices count from the batch's first vertex
    }
    // Moves one corner of the first quad far outside the range 0 to 1. Both quads must still
    // appear, as they share one draw.
    list_.vertices[1].uv = {2.5f, 0};
    RenderFrame();
    EXPECT_EQ(Pixel(25, 25), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(125, 25), (Rgb{0, 255, 0}));
}

TEST_F(SdlRendererTest, ClipRectLimitsDrawing) {
    AddQuad({0, 0, kWidth, kHeight}, {1, 0, 0, 1});
    list_.commands.back().hasClip = true;
    list_.commands.back().clip = {0, 0, 100, 50};
    AddQuad({150, 50, 50, 50}, {0, 1, 0, 1});  // unclipped after a clipped one
    RenderFrame();
    // The clip holds columns 0 to 99 and rows 0 to 49, so this is its last pixel. The next two
    // checks lie just beyond its right and lower edges.
    EXPECT_EQ(Pixel(99, 49), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(100, 20), kClearRgb);
    EXPECT_EQ(Pixel(20, 50), kClearRgb);
    EXPECT_EQ(Pixel(175, 75), (Rgb{0, 255, 0}));
}

TEST_F(SdlRendererTest, DrawsTextInsideItsBoxWithItsAlignment) {
    // The box runs from x = 10 to x = 190. Left and right alignment pin one end of the ink to
    // within a few pixels of the box, which allows for the blank margin beside a glyph. The
    // centred ranges mirror each other around x = 100.
    const struct {
        TextAlign align;
        int minFirst, maxFirst, minLast, maxLast;
    } cases[] = {
        {TextAlign::Left, 10, 13, 20, 120},
        {TextAlign::Right, 60, 170, 183, 190},
        {TextAlign::Center, 30, 90, 110, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        list_.Clear();
        AddText("Hello", {10, 20, 180, 60}, {1, 1, 1, 1}, 30, c.align);
        RenderFrame();
        const auto [first, last] = InkColumns();
        EXPECT_GE(first, c.minFirst);
        EXPECT_LE(first, c.maxFirst);
        EXPECT_GE(last, c.minLast);
        EXPECT_LE(last, c.maxLast);
    }
}

TEST_F(SdlRendererTest, TextColourTintsWithoutNewCacheEntries) {
    AddText("I", {0, 0, kWidth, kHeight}, {1, 0, 0, 1}, 80, TextAlign::Center);
    RenderFrame();
    // At this size the stem of the centred letter covers the middle of the window, so the sample
    // hits solid colour and not a softened edge.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgb{255, 0, 0}));
    list_.commands.back().color = {0, 1, 0, 1};
    RenderFrame();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgb{0, 255, 0}));
    // Two colours of the same text and size share one entry, so colour is no part of what tells
    // cached lines apart.
    EXPECT_EQ(renderer_->TextCache().Size(), 1u);
}

TEST_F(SdlRendererTest, TextOutlineAndShadowDrawUnderTheGlyphs) {
    // Counts exact matches only, so the softened pixels along glyph edges belong to no colour.
    const auto count = [&](Rgb colour) {
        int pixels = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels += Pixel(x, y) == colour ? 1 : 0;
            }
        }
        return pixels;
    };
    AddText("H", {0, 0, kWidth, kHeight}, {1, 0, 0, 1}, 60, TextAlign::Center);
    RenderFrame();
    const int plainRed = count({255, 0, 0});
    ASSERT_GT(plainRed, 50);
    // The style is changed on the command already drawn, so both frames place the glyphs alike and
    // their red pixels can be compared.
    TextStyle& style = list_.commands.back().textStyle;
    style.outlineColor = {0, 1, 0, 1};
    style.outlineWidth = 3;
    style.shadowColor = {0, 0, 0, 1};
    // Moved farther than the outline is wide, so part of the shadow shows beyond it. Its black
    // also differs from the blue background.
    style.shadowOffset = {8, 8};
    RenderFrame();
    EXPECT_EQ(count({255, 0, 0}), plainRed);  // the glyphs stay on top, whole
    EXPECT_GT(count({0, 255, 0}), plainRed / 2);
    EXPECT_GT(count({0, 0, 0}), plainRed / 4);
}

TEST_F(SdlRendererTest, MultiLineTextStacksLines) {
    AddText("one", {0, 0, kWidth, kHeight}, {1, 1, 1, 1}, 20, TextAlign::Center);
    RenderFrame();
    // Counts the rows that hold any ink, which measures text height without depending on where the
    // lines are placed.
    auto inkRows = [&] {
        int rows = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!(Pixel(x, y) == kClearRgb)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    const int oneLine = inkRows();
    list_.Clear();
    AddText("one\none", {0, 0, kWidth, kHeight}, {1, 1, 1, 1}, 20, TextAlign::Center);
    RenderFrame();
    // The same word twice gives exactly double the rows, provided that the lines do not overlap.
    EXPECT_EQ(inkRows(), 2 * oneLine);
}

TEST_F(SdlRendererTest, TextCacheStaysWithinItsCapacity) {
    // Six different strings, so each needs an entry of its own. They overlap on screen, which is
    // harmless because this frame is checked by cache size alone.
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) {
        AddText(text, {0, 0, 50, 50}, {1, 1, 1, 1}, 20, TextAlign::Left);
    }
    renderer_->Render(list_, textures_);
    EXPECT_EQ(renderer_->TextCache().Size(), renderer_->TextCache().Capacity());
    list_.Clear();
    AddText("f", {0, 0, kWidth, kHeight}, {1, 1, 1, 1}, 60, TextAlign::Center);
    RenderFrame();  // the newest lines are still drawn after older ones went
    EXPECT_NE(InkColumns().first, -1);
}

TEST_F(SdlRendererTest, SkipsCommandsOutsideTheLists) {
    AddQuad({0, 0, 50, 50}, {1, 0, 0, 1});
    // The list holds four vertices at this point, so the range runs past its end and the command
    // must be skipped.
    list_.commands.back().vertexCount = 400;
    AddText("x", {0, 0, 50, 50}, {1, 1, 1, 1}, 20, TextAlign::Left);
    // Just one character was added to the text buffer, so this length reaches past it.
    list_.commands.back().textLength = 99;
    AddQuad({0, 0, 50, 50}, {1, 0, 0, 1}, 42);  // no such texture: drawn plain
    RenderFrame();
    EXPECT_EQ(Pixel(25, 25), (Rgb{255, 0, 0}));
}

TEST_F(SdlRendererTest, ShapesHaveSmoothRoundEdgesAndAreRasterisedOnce) {
    // A red disc 80 px wide at (60,10); its shape through a DrawContext, one pixel a unit.
    TextureRegistry registry;
    // Needed to build the DrawContext; no text is measured for the disc.
    HeadlessTextMeasurer measurer;
    DrawContext context(list_, registry, measurer);
    // Flips the vertical axis, as shapes are placed with y pointing up and the frame counts rows
    // downward: y becomes 100 - y. The disc's centre at y = 50 stays at row 50.
    context.BeginObject(Affine2{1, 0, 0, -1, 0, kHeight}, 1);
    context.AddShape(VectorShape::Circle({1, 0, 0, 1}), {60, 10, 80, 80});
    RenderFrame();
    EXPECT_EQ(Pixel(100, 50), (Rgb{255, 0, 0}));  // the centre
    EXPECT_EQ(Pixel(100, 5), kClearRgb);          // above the rim
    // Along the rim (off the axes, where the edge falls between pixels) the colour blends into
    // the background, all around the circle.
    for (const double degrees : {15.0, 45.0, 70.0, 135.0, 200.0, 300.0}) {
        SCOPED_TRACE(degrees);
        // The disc has radius 40 around (100, 50). Two pixels beyond the rim must be pure
        // background and three pixels inside must be pure red. At 45 degrees the outer sample is
        // 100 + 42 * 0.707 and 50 - 42 * 0.707, rounded to pixel (130, 20).
        const double angle = degrees * 3.14159265 / 180;
        const Rgb outside = Pixel(static_cast<int>(std::lround(100 + 42 * std::cos(angle))),
                                  static_cast<int>(std::lround(50 - 42 * std::sin(angle))));
        const Rgb inside = Pixel(static_cast<int>(std::lround(100 + 37 * std::cos(angle))),
                                 static_cast<int>(std::lround(50 - 37 * std::sin(angle))));
        EXPECT_EQ(outside, kClearRgb);
        EXPECT_EQ(inside, (Rgb{255, 0, 0}));
        int blended = 0;
        // Walks outward across the rim in quarter pixels, so that no pixel on the way is missed. A
        // red value between 20 and 235 is neither background nor full colour and counts as
        // blended.
        for (double radius = 38; radius <= 42; radius += 0.25) {
            const Rgb edge = Pixel(static_cast<int>(100 + radius * std::cos(angle)),
                                   static_cast<int>(50 - radius * std::sin(angle)));
            blended += edge.r > 20 && edge.r < 235 ? 1 : 0;
        }
        EXPECT_GT(blended, 0) << "a stair-stepped rim has no blended pixel";
    }
    EXPECT_EQ(renderer_->ShapeCache().Rasterisations(), 1u);
    RenderFrame();
    EXPECT_EQ(renderer_->ShapeCache().Rasterisations(), 1u);  // the same shape and size: cached
}

TEST_F(SdlRendererTest, VsyncOnlyWhenAskedFor) {
    // The software renderer names vsync among its flags whether or not it was asked for.
    EXPECT_FALSE(renderer_->Vsync());
    renderer_.reset();  // one renderer per window
    SdlRenderer::Settings settings;
    settings.vsync = true;
    // The second renderer is a temporary and is destroyed at the end of this statement, while the
    // window and font live on in the fixture.
    EXPECT_TRUE(SdlRenderer(platform_->Window(), *font_, settings).Vsync());
}

TEST_F(SdlRendererTest, ScreenshotToAnUnwritablePathReportsWhy) {
    // Starts capturing before Render, where the failure is logged.
    LogCapture log;
    renderer_->RequestScreenshot("/nonexistent/dir/frame.png");
    renderer_->Render(list_, textures_);
    EXPECT_NE(renderer_->ScreenshotError(), "");
    // A failed attempt ends the request too, so it does not stay pending for later frames.
    EXPECT_FALSE(renderer_->ScreenshotPending());
    EXPECT_TRUE(log.Contains("/nonexistent/dir/frame.png"));
}

}  // namespace
}  // namespace hb::engine
