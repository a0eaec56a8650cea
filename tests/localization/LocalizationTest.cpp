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
    EXPECT_EQ(Localization::GetValue("InactiveWindowButton"), "{0} holen");  // placeholders stay
    EXPECT_EQ(Localization::GetValue("NoSuchTerm"), "NoSuchTerm");

    Localization::SetTables(LocalizationTables::Load(HEARTBLOOM_ASSETS_DIR "/localization", "en"));
    EXPECT_EQ(Localization::GetValue("Free"), "Free");
}

TEST_F(LocalizationTest, WithoutTablesEveryTermShowsItsKey) {
    EXPECT_EQ(Localization::GetValue("ShopLeftToday"), "ShopLeftToday");
}

TEST(LocalizationKeys, EachKeyHoldsItsOwnNameOnce) {
    const std::set<std::string> unique(LocalizationKeys::All.begin(), LocalizationKeys::All.end());
    EXPECT_EQ(unique.size(), LocalizationKeys::All.size());
    EXPECT_STREQ(LocalizationKeys::ShopLeftToday, "ShopLeftToday");
    EXPECT_STREQ(LocalizationKeys::All.front(), "NoLocale");
    EXPECT_STREQ(LocalizationKeys::All.back(), "PlaceSkill3");
}

}  // namespace
}  // namespace hb
