/*
 * Checks the object pool's life cycle and the icon loader's lookups by name. The pool fills itself
 * with idle copies of its samples when it wakes, hands them out in queue order and takes them back
 * as inactive children of its own object. The loader keeps its folders in static state, so its
 * test sets them first and resets them at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/utils/IconLoader.h"
#include "engine/utils/Pool.h"

namespace hb::engine {
namespace {

class PoolTest : public testing::Test {
protected:
    PoolTest() {
        sample.SetName("Sparkle");
        SceneObject& holder = scene.CreateObject("Pool");
        holder.SetActive(false);  // wake the pool once its samples are set
        pool = &holder.AddComponent<Pool>();
        // Activating the holder afterwards is what fills the pool, so a sample added later than
        // that would miss the filling.
        pool->poolSamples.push_back(ObjectRef(sample));
        holder.SetActive(true);
    }

    // Members initialise in this order, and each of the next ones is made from the engine or the
    // scene above it.
    HeadlessEngine headless;
    Scene& scene = headless.engine.GetScene();
    SceneObject& sample = scene.CreateTemplate("Sparkle", false);
    SceneObject& effects = scene.CreateObject("Effects");
    Pool* pool = nullptr;
};

TEST_F(PoolTest, WakingFillsTenIdleCopiesPerSample) {
    EXPECT_EQ(pool->IdleCount("Sparkle"), 10);
    EXPECT_EQ(pool->Object().ChildCount(), 10U);
    EXPECT_FALSE(pool->Object().Child(0).ActiveSelf());
    EXPECT_EQ(pool->Object().Child(0).Name(), "Sparkle");
}

TEST_F(PoolTest, GetReusesFirstInFirstOutAndPushFilesBack) {
    // The oldest idle copy is the pool's first child, so the first `Get` must return this one.
    SceneObject* first = &pool->Object().Child(0);
    SceneObject& got = pool->Get(sample, &effects);
    EXPECT_EQ(&got, first);
    EXPECT_EQ(got.Parent(), &effects);
    EXPECT_FALSE(got.ActiveSelf());  // the caller activates it
    got.SetActive(true);
    pool->Push(got);
    EXPECT_EQ(pool->IdleCount("Sparkle"), 10);
    EXPECT_EQ(got.Parent(), &pool->Object());
    EXPECT_FALSE(got.ActiveSelf());
    // Nine copies were queued ahead of the returned one; taking them leaves it as the tenth.
    for (int i = 0; i < 9; ++i) {
        pool->Get(sample, &effects);
    }
    EXPECT_EQ(&pool->Get(sample, &effects), &got);  // pushed back last, comes out last
}

TEST_F(PoolTest, EmptyQueueAndDestroyedIdleCopiesMakeNewCopies) {
    // The loop goes by index, so it relies on destroyed copies keeping their place among the
    // children while it runs. The idle count of 0 confirms that it reached them all.
    for (std::size_t i = 0; i < pool->Object().ChildCount(); ++i) {
        pool->Object().Child(i).Destroy();
    }
    EXPECT_EQ(pool->IdleCount("Sparkle"), 0);
    // The queue has no live copy left, so this one is cloned from the sample.
    SceneObject& fresh = pool->Get(sample, &effects);
    EXPECT_FALSE(fresh.IsDestroyed());
    EXPECT_EQ(fresh.Name(), "Sparkle");
    EXPECT_TRUE(fresh.ActiveInHierarchy());  // a new copy keeps the sample's active flag
}

TEST(IconLoader, FindsPaintedIconsAndTemplatesByName) {
    HeadlessEngine headless;
    SceneObject& spinner = headless.engine.GetScene().CreateTemplate("Spinner");
    IconLoader::SetFolders(headless.engine.Textures(), IconLoader::ProceduralIcons(16), {ObjectRef(spinner)});
    const int heart = IconLoader::LoadIcon("heart");
    ASSERT_NE(heart, 0);
    EXPECT_EQ(headless.engine.Textures().Name(heart), "heart");
    const Texture* texture = headless.engine.Textures().Get(heart);
    // The index is (row * width + column) * 4 bytes, plus 3 for alpha: row 8, column 8 of the
    // 16-pixel icon gives byte 547.
    EXPECT_EQ(texture->rgba[(8 * 16 + 8) * 4 + 3], 255);  // the middle is inside the heart
    EXPECT_EQ(texture->rgba[3], 0);                       // a corner is not
    EXPECT_EQ(IconLoader::LoadIcon("unknown"), 0);
    EXPECT_EQ(IconLoader::LoadAnimatedIcon("Spinner"), &spinner);
    spinner.Destroy();
    // The loader does not keep a destroyed template reachable; the name then finds nothing.
    EXPECT_EQ(IconLoader::LoadAnimatedIcon("Spinner"), nullptr);
    IconLoader::Reset();
    EXPECT_EQ(IconLoader::LoadIcon("heart"), 0);
}

}  // namespace
}  // namespace hb::engine
