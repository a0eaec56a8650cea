/*
 * Checks the lookup of terms and the filling of placeholders, using the shipped German and English
 * tables. Localization keeps its tables in static state: SetTables replaces them, and the fixture
 * resets them after each test. A term that is not found shows its own key, both with tables loaded
 * and without.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/text/Formatter.h"
#include "localization/Localization.h"
#include "localization/LocalizationKeys.h"

namespace hb {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, ShippedTablesTranslateDocumentKeys) {
    Localization::SetTables(LocalizationTables::Load(HEARTBLOOM_ASSETS_DIR "/localization", "de"));
    EXPECT_EQ(Localization::GetValue("BalancePlace1Name"), "Rosenbeet");
    EXPECT_EQ(Formatter::FormatLocalizedString("NoThanks"), "Nein, danke");
    // GetValue returns the text as stored; filling placeholders is left to Format.
    EXPECT_EQ(Localization::GetValue("InactiveWindowButton"), "{0} holen");  // placeholders stay
    EXPECT_EQ(Localization::GetValue("NoSuchTerm"), "NoSuchTerm");

    Localization::SetTables(LocalizationTables::Load(HEARTBLOOM_ASSETS_DIR "/localization", "en"));
    EXPECT_EQ(Localization::GetValue("Free"), "Free");
}

TEST_F(LocalizationTest, FormatFillsEveryPlaceholderInOrder) {
    Localization::SetTables(LocalizationTables::Load(HEARTBLOOM_ASSETS_DIR "/localization", "en"));
    // Values go in by position, and surplus ones are ignored, as with NoThanks. In the last row
    // the unknown key becomes the text itself and is then filled like any other, so {0} turns into
    // x.
    const struct {
        const char* key;
        std::initializer_list<std::string_view> values;
        const char* want;
    } cases[] = {
        {"InactiveWindowButton", {"24.6K"}, "Get 24.6K"},
        {"ShopLeftToday", {"2", "3"}, "2/3 left today"},
        {"ShopLeftToday", {"2"}, "2/{1} left today"},         // no value: the placeholder stays
        {"ShopLeftToday", {"{1}", "3"}, "{1}/3 left today"},  // a value is never filled again
        {"NoThanks", {"x"}, "No, thanks"},
        {"NoSuchTerm{0}", {"x"}, "NoSuchTermx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Localization::Format(c.key, c.values), c.want);
    }
}

TEST_F(LocalizationTest, WithoutTablesEveryTermShowsItsKey) {
    // Relies on the reset after each earlier test, since no tables are set here.
    EXPECT_EQ(Localization::GetValue("ShopLeftToday"), "ShopLeftToday");
}

TEST(LocalizationKeys, EachKeyHoldsItsOwnNameOnce) {
    const std::set<std::string> unique(LocalizationKeys::All.begin(), LocalizationKeys::All.end());
    // A set drops duplicates, so equal sizes mean that no key is listed twice.
    EXPECT_EQ(unique.size(), LocalizationKeys::All.size());
    EXPECT_STREQ(LocalizationKeys::ShopLeftToday, "ShopLeftToday");
    // The first and last entries are pinned, so a key added at either end of the list needs a
    // change here.
    EXPECT_STREQ(LocalizationKeys::All.front(), "NoLocale");
    EXPECT_STREQ(LocalizationKeys::All.back(), "PlaceSkill3");
}

}  // namespace
}  // namespace hb
