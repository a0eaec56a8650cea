/*
 * Checks the polygons that partial fills produce in a unit square with y pointing up. Build writes
 * a triangle fan into a vector supplied by the caller, and the tests judge it by covered area and
 * by which points lie inside, not by its exact vertices. The vectors are reused between cases, so
 * the tests also rely on Build replacing old contents.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"

namespace hb::engine {
namespace {

// Adds up the triangles that join the first point to each following pair, taking absolute values
// so that either winding works. The four corners of the unit square give 0.5 + 0.5 = 1. Fewer than
// three points give 0, and writing the test as i + 1 < size keeps the unsigned arithmetic from
// wrapping on an empty fan.
float FanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[i] - fan[0];
        const Vec2 b = fan[i + 1] - fan[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// Radial fills sweep an angle; at steps of 1/8 turn from a side's middle the covered area is that share.
TEST(FillGeometry, CoversTheFilledShareOfTheSquare) {
    // An eighth of a turn from the top middle reaches a corner, giving a triangle with two legs of
    // 0.5 and so an area of 0.125. The last row shows that an amount above 1 counts as full.
    const struct {
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        float area;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, false, 0.3f},
        {FillMethod::Vertical, FillOrigin::Top, 0.6f, false, 0.6f},
        {FillMethod::Radial360, FillOrigin::Top, 0.125f, true, 0.125f},
        {FillMethod::Radial360, FillOrigin::Bottom, 0.25f, false, 0.25f},
        {FillMethod::Radial360, FillOrigin::Left, 0.5f, true, 0.5f},
        {FillMethod::Radial360, FillOrigin::Right, 0.625f, false, 0.625f},
        {FillMethod::Radial360, FillOrigin::Top, 1.0f, true, 1.0f},
        {FillMethod::Radial360, FillOrigin::Top, 2.0f, true, 1.0f},
    };
    std::vector<Vec2> fan;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.method) << " origin " << int(c.origin) << " amount " << c.amount);
        FillGeometry::Build(c.method, c.origin, c.amount, c.clockwise, fan);
        EXPECT_NEAR(FanArea(fan), c.area, 1e-4f);
    }
}

TEST(FillGeometry, StartsAtTheOriginAndTurnsTheRightWay) {
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        Vec2 inside, outside;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Right, false, {0.9f, 0.5f}, {0.1f, 0.5f}},
        {FillMethod::Vertical, FillOrigin::Bottom, false, {0.5f, 0.1f}, {0.5f, 0.9f}},
        // A quarter from the top, clockwise, covers the top-right corner, not the top-left one.
        {FillMethod::Radial360, FillOrigin::Top, true, {0.9f, 0.9f}, {0.1f, 0.9f}},
        {FillMethod::Radial360, FillOrigin::Top, false, {0.1f, 0.9f}, {0.9f, 0.9f}},
    };
    std::vector<Vec2> fan;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << int(c.origin));
        FillGeometry::Build(c.method, c.origin, 0.25f, c.clockwise, fan);
        // A point is covered when it lies on the same side of all three edges of some triangle in
        // the fan. Both signs are accepted because the winding changes with the fill direction,
        // and a zero counts as inside.
        auto covers = [&](Vec2 p) {
            for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
                const Vec2 a = fan[0], b = fan[i], d = fan[i + 1];
                auto side = [](Vec2 u, Vec2 v, Vec2 w) {
                    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
                };
                const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(covers(c.inside));
        EXPECT_FALSE(covers(c.outside));
    }
}

// The vector starts with a stale point to prove that an empty fill clears it.
TEST(FillGeometry, NothingFilledGivesNoShape) {
    std::vector<Vec2> fan{{1, 1}};
    FillGeometry::Build(FillMethod::Radial360, FillOrigin::Bottom, 0, true, fan);
    EXPECT_TRUE(fan.empty());
}

}  // namespace
}  // namespace hb::engine
