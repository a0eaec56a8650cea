/*
 * Checks that GuardedCall runs a callable, stops whatever it throws and returns whether it
 * completed. A failure is logged under the given context, which may be text or a function that
 * builds it.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/log/GuardedCall.h"
#include "core/log/Logger.h"

namespace hb {
namespace {

TEST(GuardedCall, LogsWhatEscapedWithTheContextAndReportsTheFailure) {
    const struct {
        std::function<void()> call;
        bool completes;
        const char* logged;  // nullptr: nothing is logged
    } cases[] = {
        {[] {}, true, nullptr},
        {[] { throw std::runtime_error("boom"); }, false, "[Test] Step failed: boom"},
        {[] { throw std::string("text"); }, false, "[Test] Step failed: unknown exception"},
        {[] { throw 7; }, false, "[Test] Step failed: unknown exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged ? c.logged : "no failure");
        // A new capture for each case, so the lines counted below come from this call alone.
        LogCapture log;
        EXPECT_EQ(GuardedCall("[Test] Step", c.call), c.completes);
        if (c.logged == nullptr) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // Stops the test when there is no line, since the next checks read the first one.
            ASSERT_EQ(log.Lines().size(), 1U);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text, c.logged);
        }
    }
}

TEST(GuardedCall, BuildsAComputedContextOnlyOnAFailure) {
    int built = 0;
    // Counting the calls shows that a successful run does not pay for building the text.
    const auto context = [&built] {
        ++built;
        return std::string("[Test] Object 'a'");
    };
    LogCapture log;
    EXPECT_TRUE(GuardedCall(context, [] {}));
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(GuardedCall(context, [] { throw std::logic_error("late"); }));
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(log.Contains("[Test] Object 'a' failed: late"));
}

}  // namespace
}  // namespace hb
