/*
 * Checks that numbered placeholders are filled from the argument list, in any order and
 * repeatedly. Whatever is not a plain index with a matching argument stays as written: "{00}" is
 * kept although argument 0 exists.
 */
#include <gtest/gtest.h>

#include "core/text/FillPlaceholders.h"

namespace hb {
namespace {

TEST(FillPlaceholders, ReplacesEachIndexAndLeavesTheRest) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* want;
    } cases[] = {
        {"{0}/{1} left today", {"2", "3"}, "2/3 left today"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"Get {0} and {1}", {"x"}, "Get x and {1}"},  // no argument: kept
        {"{", {"x"}, "{"},
        {"{00} {a} {}", {"x"}, "{00} {a} {}"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FillPlaceholders(c.pattern, c.args), c.want);
    }
}

}  // namespace
}  // namespace hb
