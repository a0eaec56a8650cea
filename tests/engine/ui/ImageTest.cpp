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
    panel.GetComponent<Image>()->SetEnabled(false);
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& icon = *ui.Box("icon", {0, 0}, {100, 100}, &panel).GetComponent<Image>();
    icon.SetSprite("heart");
    icon.SetAlpha(0.5f);
    ui.Frame();
    EXPECT_TRUE(ui.headless.renderer.LastFrame().commands.empty());

    const int id = ui.headless.engine.Textures().Add("heart", Texture{1, 1, {255, 255, 255, 255}});
    ui.Frame();
    const DrawList& frame = ui.headless.renderer.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(frame.commands[0].textureId, id);
    EXPECT_FLOAT_EQ(frame.vertices[0].color.a, 0.25f);
}

TEST(RawImage, TextureRectangleIsBottomUpAndMayLeaveTheTexture) {
    UiScene ui;
    SceneObject& shade = ui.GetScene().CreateUiObject("shade", &ui.canvas);
    RawImage& raw = shade.AddComponent<RawImage>();
    raw.SetUvRect({-0.5f, 0.25f, 2, 0.5f});
    ui.Frame();
    const DrawList& frame = ui.headless.renderer.LastFrame();
    ASSERT_EQ(frame.vertices.size(), 4u);
    // Top left of the quad shows the rectangle's top (v = 0.75 up = 0.25 down); bottom right its
    // right and bottom edges.
    EXPECT_FLOAT_EQ(frame.vertices[0].uv.x, -0.5f);
    EXPECT_FLOAT_EQ(frame.vertices[0].uv.y, 0.25f);
    EXPECT_FLOAT_EQ(frame.vertices[2].uv.x, 1.5f);
    EXPECT_FLOAT_EQ(frame.vertices[2].uv.y, 0.75f);
}

}  // namespace
}  // namespace hb::engine
