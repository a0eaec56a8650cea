/*
 * Checks what images hand to the renderer by running a frame and reading the recorded vertices,
 * commands and shapes. The scene maps two canvas units to one window pixel, with window y growing
 * downwards, so sizes set in units come back halved. The tests cover partial fills, sprites looked
 * up by name, sliced borders, vector shapes and raw images whose texture rectangle leaves the
 * texture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/DrawVertex.h"
#include "engine/core/Texture.h"
#include "engine/events/UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace hb::engine {
namespace {

using uitest::UiScene;

/// Window bounds of every vertex of the last frame.
Rect VertexBounds(const DrawList& list) {
    // An image that draws nothing yields an empty rectangle, which the case with amount 0 expects;
    // without this exit the starting extremes below would give a huge negative size.
    if (list.vertices.empty()) {
        return {};
    }
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawVertex& vertex : list.vertices) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The Simple row sets a fill amount too and still covers the full box, so the fill settings matter
// just for the Filled type. A quarter from the right is 25 px and starts at 320 - 25 = 295; a
// quarter from the bottom starts at 530 - 25 = 505. The radial quarter lands in the top right,
// which relies on clockwise being the default.
TEST(Image, FillShowsTheSweptPart) {
    // A 200x200 unit box at the centre covers window pixels 220..320 x 430..530.
    const struct {
        Image::Type type;
        FillMethod method;
        FillOrigin origin;
        float amount;
        Rect want;
    } cases[] = {
        {Image::Type::Simple, FillMethod::Horizontal, FillOrigin::Left, 0.5f, {220, 430, 100, 100}},
        {Image::Type::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.5f, {220, 430, 50, 100}},
        {Image::Type::Filled, FillMethod::Horizontal, FillOrigin::Right, 0.25f, {295, 430, 25, 100}},
        {Image::Type::Filled, FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {220, 505, 100, 25}},
        {Image::Type::Filled, FillMethod::Radial360, FillOrigin::Top, 0.25f, {270, 430, 50, 50}},
        {Image::Type::Filled, FillMethod::Radial360, FillOrigin::Top, 0.f, {}},
        {Image::Type::Filled, FillMethod::Radial360, FillOrigin::Top, 1.f, {220, 430, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " amount " << c.amount);
        UiScene ui;
        Image& image = *ui.Box("fill", {0, 0}).GetComponent<Image>();
        image.SetType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        ui.Frame();
        const Rect got = VertexBounds(ui.headless.renderer.LastFrame());
        EXPECT_NEAR(got.x, c.want.x, 0.01f);
        EXPECT_NEAR(got.y, c.want.y, 0.01f);
        EXPECT_NEAR(got.width, c.want.width, 0.01f);
        EXPECT_NEAR(got.height, c.want.height, 0.01f);
    }
}

TEST(Image, NamedSpriteDrawsOnceRegisteredAndAlphasMultiply) {
    UiScene ui;
    SceneObject& panel = ui.Box("panel", {0, 0});
    // With the panel's own image off, the icon is the sole possible source of commands, so the
    // counts below speak for it alone.
    panel.GetComponent<Image>()->SetEnabled(false);
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& icon = *ui.Box("icon", {0, 0}, {100, 100}, &panel).GetComponent<Image>();
    icon.SetSprite("heart");
    icon.SetAlpha(0.5f);
    ui.Frame();
    EXPECT_TRUE(ui.headless.renderer.LastFrame().commands.empty());

    // The sprite name was set before the texture existed. The next frame must find it without the
    // name being set again, and the vertex alpha is then 0.5 from the group times 0.5 from the
    // image, 0.25.
    const int id = ui.headless.engine.Textures().Add("heart", Texture{1, 1, {255, 255, 255, 255}});
    ui.Frame();
    const DrawList& frame = ui.headless.renderer.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(frame.commands[0].textureId, id);
    EXPECT_FLOAT_EQ(frame.vertices[0].color.a, 0.25f);
}

TEST(Image, SlicedSpritesKeepTheirCornersAndShapesDrawAsVectors) {
    UiScene ui;
    // A 40x20 texture whose corners are 10 texels wide and 5 high.
    ui.headless.engine.Textures().Add("panel",
                                      Texture{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255), 1});
    SceneObject& panel = ui.GetScene().CreateUiObject("panel", &ui.canvas);
    panel.Layout().SetSizeDelta({400, 100});  // 200x50 px at (170, 455)
    Image& image = panel.AddComponent<Image>();
    image.SetSprite("panel");
    image.SetType(Image::Type::Sliced);
    image.SetSliceBorder({10, 5, 10, 5});
    ui.Frame();
    const DrawList& frame = ui.headless.renderer.LastFrame();
    // Nine patches share a grid of 4 by 4 vertices, stored row by row from the bottom up: 0 to 3
    // are the bottom edge and 4 starts the row above it. The indices below depend on that order.
    ASSERT_EQ(frame.vertices.size(), 16u);
    EXPECT_FLOAT_EQ(frame.vertices[1].position.x - frame.vertices[0].position.x, 5);  // 10 units
    EXPECT_FLOAT_EQ(frame.vertices[3].position.x - frame.vertices[2].position.x, 5);
    EXPECT_FLOAT_EQ(frame.vertices[1].uv.x, 0.25f);  // 10 of 40 texels
    EXPECT_FLOAT_EQ(frame.vertices[4].uv.y, 0.75f);  // 5 of 20 texels up from the bottom
    EXPECT_EQ(VertexBounds(frame), (Rect{170, 455, 200, 50}));

    // The sprite and the sliced type are still set, so this also shows that a shape takes their
    // place instead of being drawn on top.
    image.SetShape(VectorShape::RoundedRect(20, {1, 1, 1, 1}));
    ui.Frame();
    ASSERT_EQ(ui.headless.renderer.LastFrame().commands.size(), 1u);
    EXPECT_EQ(ui.headless.renderer.LastFrame().commands[0].kind, DrawCommand::Kind::Shape);
    EXPECT_FLOAT_EQ(ui.headless.renderer.LastFrame().shapes[0].cornerRadius, 10);  // 20 units in pixels
}

TEST(RawImage, TextureRectangleOutsideTheTextureRepeatsOrClampsInParts) {
    // A 200x200 image (100x100 px); texture rectangles leaving 0..1 split it into parts whose
    // coordinates stay inside, which every renderer samples (SDL refuses others).
    struct Part {
        float left, right;  // window x of the part
        float u0, u1;       // its texture columns
    };
    // The first rectangle runs from -0.5 to 1.5 over 100 px, so one texture width takes 50 px and
    // the cuts at 0 and 1 fall on x = 245 and 295. Repeat shifts the outer parts by a whole
    // texture, so -0.5..0 becomes 0.5..1, while Clamp holds them on the edge column. The last
    // rectangle stays inside and needs no cut.
    const struct {
        TextureWrap wrap;
        Rect uv;
        std::vector<Part> parts;
    } cases[] = {
        {TextureWrap::Repeat, {-0.5f, 0, 2, 1}, {{220, 245, 0.5f, 1}, {245, 295, 0, 1}, {295, 320, 0, 0.5f}}},
        {TextureWrap::Clamp, {-0.5f, 0, 2, 1}, {{220, 245, 0, 0}, {245, 295, 0, 1}, {295, 320, 1, 1}}},
        {TextureWrap::Repeat, {0.25f, 0, 0.5f, 1}, {{220, 320, 0.25f, 0.75f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.wrap) << " from " << c.uv.x);
        UiScene ui;
        // The object is created directly because Box brings an Image of its own, which would add
        // to the commands and vertices counted below.
        SceneObject& shade = ui.GetScene().CreateUiObject("shade", &ui.canvas);
        shade.Layout().SetSizeDelta({200, 200});
        RawImage& raw = shade.AddComponent<RawImage>();
        raw.SetWrap(c.wrap);
        raw.SetUvRect(c.uv);
        ui.Frame();
        const DrawList& frame = ui.headless.renderer.LastFrame();
        ASSERT_EQ(frame.commands.size(), 1u);  // one batch
        ASSERT_EQ(frame.vertices.size(), 4 * c.parts.size());
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            // Each part is a quad of four vertices starting at its top left, so the one two places
            // on is the opposite corner.
            const DrawVertex& topLeft = frame.vertices[4 * i];
            const DrawVertex& bottomRight = frame.vertices[4 * i + 2];
            EXPECT_FLOAT_EQ(topLeft.position.x, c.parts[i].left);
            EXPECT_FLOAT_EQ(bottomRight.position.x, c.parts[i].right);
            EXPECT_FLOAT_EQ(topLeft.uv.x, c.parts[i].u0);
            EXPECT_FLOAT_EQ(bottomRight.uv.x, c.parts[i].u1);
            EXPECT_FLOAT_EQ(topLeft.uv.y, 0);  // the texture's top at the image's top
            EXPECT_FLOAT_EQ(bottomRight.uv.y, 1);
        }
    }
}

}  // namespace
}  // namespace hb::engine
