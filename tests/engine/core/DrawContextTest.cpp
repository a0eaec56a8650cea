#include <gtest/gtest.h>

#include "engine/core/DrawCommand.h"
#include "engine/core/DrawContext.h"
#include "engine/core/DrawVertex.h"
#include "engine/core/TextAlign.h"
#include "engine/core/TextureRegistry.h"
#include "engine/headless/HeadlessTextMeasurer.h"

namespace hb::engine {
namespace {

class DrawContextTest : public testing::Test {
protected:
    DrawContextTest() {
        // A 100x100 canvas-like space, y up, drawn at 2 pixels a unit into a 200x200 window.
        context.BeginObject(Affine2{2, 0, 0, -2, 0, 200}, 0.5f);
    }
    DrawList list;
    TextureRegistry textures;
    HeadlessTextMeasurer measurer;
    DrawContext context{list, textures, measurer};
};

TEST_F(DrawContextTest, QuadsMapTheTextureTopLeftToTheRectangleTopLeft) {
    context.AddQuad({10, 20, 30, 40}, {1, 0, 0, 1}, 3, {0.5f, 0, 0.5f, 0.25f});
    ASSERT_EQ(list.commands.size(), 1U);
    ASSERT_EQ(list.vertices.size(), 4U);
    const DrawVertex& topLeft = list.vertices[0];
    EXPECT_EQ(topLeft.position, (Vec2{20, 80}));  // local (10, 60): the top edge, y down in the window
    EXPECT_EQ(topLeft.uv, (Vec2{0.5f, 0}));
    const DrawVertex& bottomRight = list.vertices[2];
    EXPECT_EQ(bottomRight.position, (Vec2{80, 160}));
    EXPECT_EQ(bottomRight.uv, (Vec2{1, 0.25f}));
    EXPECT_FLOAT_EQ(topLeft.color.a, 0.5f);  // the group alpha
    EXPECT_EQ(list.commands[0].textureId, 3);
}

TEST_F(DrawContextTest, BatchesBreakOnTextureClipAndText) {
    const struct {
        const char* step;
        std::size_t commands;
    } steps[] = {{"quad", 1},    {"same texture", 1}, {"other texture", 2},
                 {"clipped", 3}, {"text", 4},         {"quad", 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        const std::string_view name = step.step;
        if (name == "other texture") {
            context.AddQuad({0, 0, 1, 1}, {}, 1);
        } else if (name == "clipped") {
            context.SetClip({0, 0, 50, 50});
            context.AddQuad({0, 0, 1, 1}, {}, 1);
            context.ClearClip();
        } else if (name == "text") {
            context.AddText("Hi", {0, 0, 50, 10}, {}, 8, TextAlign::Left);
        } else {
            context.AddQuad({0, 0, 1, 1}, {});
        }
        EXPECT_EQ(list.commands.size(), step.commands);
    }
    EXPECT_EQ(list.commands[0].indexCount, 12U);
    EXPECT_EQ(list.indices[6], 4U);  // the second quad's indices count from the command's first vertex
    const DrawCommand& text = list.commands[3];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(text.fontSize, 16);  // 8 units at 2 pixels a unit
    EXPECT_EQ(text.rect, (Rect{0, 180, 100, 20}));
    EXPECT_EQ(list.text.substr(text.textOffset, text.textLength), "Hi");
}

TEST_F(DrawContextTest, ShapesGoToTheBackendInPixelsWithRoomForTheirShadow) {
    VectorShape panel = VectorShape::RoundedRect(16, {1, 0, 0, 1});
    panel.style.outlineWidth = 2;
    panel.style.shadowColor = {0, 0, 0, 0.2f};
    panel.style.shadowOffset = {0, -4};  // below, y up
    panel.style.shadowBlur = 8;
    context.AddShape(panel, {10, 20, 30, 40});
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Shape);
    const PixelShape& pixels = list.shapes[0];
    EXPECT_FLOAT_EQ(pixels.cornerRadius, 32);
    EXPECT_FLOAT_EQ(pixels.style.outlineWidth, 4);
    EXPECT_EQ(pixels.style.shadowOffset, (Vec2{0, 8}));  // below is down in the window
    EXPECT_FLOAT_EQ(pixels.style.shadowBlur, 16);
    EXPECT_EQ(pixels.padding, 1 + 16 + 8);
    EXPECT_EQ(pixels.width, 60 + 2 * pixels.padding);
    EXPECT_EQ(pixels.height, 80 + 2 * pixels.padding);
    // The quad covers the shape and its padding, the raster's top on the shape's top.
    EXPECT_EQ(list.vertices[0].position, (Vec2{20.f - pixels.padding, 80.f - pixels.padding}));
    EXPECT_EQ(list.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(list.vertices[2].position, (Vec2{80.f + pixels.padding, 160.f + pixels.padding}));
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);  // the group alpha tints it
}

TEST_F(DrawContextTest, SlicedShapesKeepOneRasterAndTheirCornersAtAnySize) {
    const VectorShape button = VectorShape::RoundedRect(12, {0, 1, 0, 1});
    context.AddSlicedShape(button, {0, 0, 40, 20});
    context.AddSlicedShape(button, {0, 0, 90, 30});
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.shapes[0], list.shapes[1]);  // one raster for both sizes
    EXPECT_EQ(list.commands[1].vertexCount, 16u);
    EXPECT_EQ(list.commands[1].indexCount, 54u);
    // Corners: the padding and the 24-pixel rounding plus one, whatever the size.
    const PixelShape& pixels = list.shapes[0];
    const float corner = static_cast<float>(pixels.padding) + 25;
    const DrawVertex* wide = &list.vertices[16];
    EXPECT_FLOAT_EQ(wide[1].position.x - wide[0].position.x, corner);
    EXPECT_FLOAT_EQ(wide[3].position.x - wide[2].position.x, corner);
    EXPECT_FLOAT_EQ(wide[1].uv.x, corner / static_cast<float>(pixels.width));
}

}  // namespace
}  // namespace hb::engine
