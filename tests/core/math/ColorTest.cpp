/*
 * Checks that a packed colour is split into four channels scaled to 0..1, so 0x80 becomes 128 /
 * 255.
 */
#include <gtest/gtest.h>

#include "core/math/Color.h"

namespace hb {
namespace {

TEST(Color, FromRgbaReadsRedFromTheHighByteAndAlphaFromTheLow) {
    const Color c = Color::FromRgba(0xFF804000);
    EXPECT_FLOAT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.f);
    EXPECT_FLOAT_EQ(c.b, 64 / 255.f);
    EXPECT_FLOAT_EQ(c.a, 0.f);
}

}  // namespace
}  // namespace hb
