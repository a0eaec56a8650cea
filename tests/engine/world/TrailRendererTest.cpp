/*
 * Moves an object through the world for a few frames and checks the ribbon its trail draws, then
 * stops emitting and checks that the trail disappears.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "engine/world/TrailRenderer.h"

namespace hb::engine {
namespace {

TEST(TrailRenderer, FollowsTheObjectTapersAndFadesOut) {
    HeadlessEngine headless;
    SceneObject& finger = headless.engine.GetScene().CreateObject("Finger");
    TrailRenderer& trail = finger.AddComponent<TrailRenderer>();
    trail.lifetimeSec = 0.1f;
    trail.startWidth = 1;  // world units: 96 pixels
    trail.minDistance = 0.01f;
    // Each move after the first is 0.5 units, well over the minimum distance, and the four frames
    // last 0.08 s, less than the lifetime, so all four points are still alive.
    for (int frame = 0; frame < 4; ++frame) {
        finger.SetLocalPosition({0.5f * static_cast<float>(frame), 0, 0});
        headless.Step(0.02);
    }
    EXPECT_EQ(trail.PointCount(), 4u);
    const DrawList& frame = headless.renderer.LastFrame();
    // Two vertices per point make 8, and three segments of two triangles make 18 indices. The
    // oldest point comes first, so 0 and 1 are the tail and 6 and 7 the head.
    ASSERT_EQ(frame.vertices.size(), 8u);
    EXPECT_EQ(frame.indices.size(), 18u);
    // The head is the whole width across the direction of travel, opaque; the tail thinner and fainter.
    const float headWidth = frame.vertices[7].position.y - frame.vertices[6].position.y;
    const float tailWidth = frame.vertices[1].position.y - frame.vertices[0].position.y;
    EXPECT_NEAR(std::abs(headWidth), 96, 0.01f);
    EXPECT_LT(std::abs(tailWidth), std::abs(headWidth) * 0.6f);
    EXPECT_FLOAT_EQ(frame.vertices[6].color.a, 1);
    EXPECT_LT(frame.vertices[0].color.a, 0.6f);
    EXPECT_NE(frame.commands[0].textureId, 0);  // the soft edge

    trail.emitting = false;
    // Six frames last 0.12 s, longer than the 0.1 s lifetime, so even the newest point expires.
    headless.Run(6, 0.02);
    EXPECT_EQ(trail.PointCount(), 0u);
    EXPECT_TRUE(headless.renderer.LastFrame().commands.empty());
}

}  // namespace
}  // namespace hb::engine
