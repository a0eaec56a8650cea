/*
 * Checks that the wrapper runs its callback on each Dispose call, not just the first, and that a
 * null callback is accepted and ignored.
 */
#include <gtest/gtest.h>

#include "utils/Unsubcriber.h"

namespace hb {
namespace {

TEST(Unsubcriber, EachDisposeRunsTheCallback) {
    int calls = 0;
    Unsubcriber unsubscriber([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    unsubscriber.Dispose();
    unsubscriber.Dispose();
    EXPECT_EQ(calls, 2);
}

TEST(Unsubcriber, WithoutCallbackDisposeDoesNothing) {
    Unsubcriber unsubscriber(nullptr);
    EXPECT_NO_THROW(unsubscriber.Dispose());
}

}  // namespace
}  // namespace hb
