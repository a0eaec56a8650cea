/*
 * Steps a headless engine with sprites in the world and reads the resulting draw list. One test
 * follows a vector shape from its world size and position to window pixels, including the padding
 * around its raster. The other checks that sorting layer and order decide the drawing sequence.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "engine/world/SpriteRenderer.h"

namespace hb::engine {
namespace {

// The 540x960 headless window shows 10 world units from top to bottom: 96 pixels a unit.

TEST(SpriteRenderer, ShapesAreRasterisedAtTheShownPixelSize) {
    HeadlessEngine headless;
    SceneObject& place = headless.engine.GetScene().CreateObject("Place");
    place.SetLocalPosition({1, 0, 0});
    SpriteRenderer& sprite = place.AddComponent<SpriteRenderer>();
    sprite.SetShape(VectorShape::Svg("rose-bed"));
    sprite.SetSize({2, 1});
    headless.Step(0.02);
    const DrawList& frame = headless.renderer.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    ASSERT_EQ(frame.commands[0].kind, DrawCommand::Kind::Shape);
    const PixelShape& shape = frame.shapes[0];
    // The raster has padding on both sides; without it the 2x1 unit sprite measures 2 * 96 by 1 *
    // 96 pixels.
    EXPECT_EQ(shape.width - 2 * shape.padding, 192);
    EXPECT_EQ(shape.height - 2 * shape.padding, 96);
    EXPECT_EQ(frame.text.substr(shape.svgOffset, shape.svgLength), "rose-bed");
    // Centred on (1, 0): the window's centre is world (0, 0) at (270, 480).
    const float pad = static_cast<float>(shape.padding);
    // One unit to the right puts the centre at x 366. Half the width, 96, brings the left edge
    // back to 270, and the padding moves the first corner further out.
    EXPECT_FLOAT_EQ(frame.vertices[0].position.x, 270 + 96 - 96 - pad);
    // Window y grows downwards, so the top edge is half the height, 48, above the centre at 480.
    EXPECT_FLOAT_EQ(frame.vertices[0].position.y, 480 - 48 - pad);

    // Scaling the object must shrink the raster as well: 2 units * 0.5 * 96 = 96 pixels wide.
    place.SetLocalScale({0.5f, 0.5f, 1});
    headless.Step(0.02);
    EXPECT_EQ(headless.renderer.LastFrame().shapes[0].width - 2 * shape.padding,
              96);  // drawn at the size shown
}

TEST(SpriteRenderer, SortsByLayerThenOrderWhateverTheHierarchy) {
    HeadlessEngine headless;
    Scene& scene = headless.engine.GetScene();
    const struct {
        // The sprites are listed in the reverse of their expected drawing order, so creation order
        // cannot give the right result. The keeper's order 0 is lower than the flowers' 5, yet it
        // is drawn last because the layer is compared first.
        const char* name;
        SortingLayer layer;
        int order;
        Color color;
    } sprites[] = {{"keeper", SortingLayer::Character, 0, {1, 0, 0, 1}},
                   {"flowers", SortingLayer::Default, 5, {0, 1, 0, 1}},
                   {"ground", SortingLayer::Default, -1, {0, 0, 1, 1}}};
    for (const auto& s : sprites) {
        SpriteRenderer& sprite = scene.CreateObject(s.name).AddComponent<SpriteRenderer>();
        sprite.SetColor(s.color);
        sprite.SetSorting(s.layer, s.order);
        EXPECT_EQ(sprite.Layer(), s.layer);
    }
    headless.Step(0.02);
    const DrawList& frame = headless.renderer.LastFrame();
    ASSERT_EQ(frame.vertices.size(), 12u);  // one batch of three quads
    // Each quad has four vertices, so 0, 4 and 8 are the first corners of the ground, the flowers
    // and the keeper.
    EXPECT_EQ(frame.vertices[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(frame.vertices[4].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(frame.vertices[8].color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace hb::engine
