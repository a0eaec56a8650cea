/*
 * Checks which SDK each AllStats report goes to and what it carries, by installing two recording
 * SDKs and reading their event lists after each call. AllStats is static, so the fixture installs
 * new SDKs for every test and removes them afterwards.
 */
#include <gtest/gtest.h>

#include "statistic/AllStats.h"
#include "statistic/FakeAnalyticsSdks.h"

namespace hb {
namespace {

class AllStatsTest : public testing::Test {
protected:
    void SetUp() override {
        auto socialSdk = std::make_unique<FakeSocialSdk>();
        auto attributionSdk = std::make_unique<FakeAttributionSdk>();
        // Taken before ownership moves to AllStats; both pointers dangle once TearDown has reset
        // it.
        social = socialSdk.get();
        attribution = attributionSdk.get();
        AllStats::SetSocialSdk(std::move(socialSdk));
        AllStats::SetAttributionSdk(std::move(attributionSdk));
    }
    void TearDown() override { AllStats::Reset(); }

    FakeSocialSdk* social = nullptr;
    FakeAttributionSdk* attribution = nullptr;
};

TEST_F(AllStatsTest, GeneratorBuiltGoesToSocialAndPlacesWithSixOrSevenAlsoToAttribution) {
    // A 6 or 7 anywhere in the id is what counts: "place7" and "6" reach attribution, "place1"
    // does not. The id goes into the event name unchanged, giving "Generatorplace7Builded".
    const struct {
        std::string placeId;
        std::vector<std::string> attributionEvents;
    } cases[] = {
        {"place7", {"Generatorplace7Builded"}},
        {"6", {"Generator6Builded"}},
        {"place1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeId);
        // The SDKs serve all the cases, so events of the previous one have to go first.
        social->events.clear();
        attribution->events.clear();
        AllStats::ReportGeneratorBuyed(c.placeId);

        ASSERT_EQ(social->events.size(), 1u);
        EXPECT_EQ(social->events[0].name, "GeneratorBuilded");
        EXPECT_EQ(social->events[0].valueToSum, std::nullopt);
        EXPECT_EQ(social->events[0].parameters, (AnalyticsParams{{"Id", c.placeId}}));
        std::vector<std::string> names;
        for (const auto& [name, values] : attribution->events) {
            names.push_back(name);
            // Attribution gets the place through the event name alone, with no values beside it.
            EXPECT_TRUE(values.empty());
        }
        // Comparing whole lists also catches an unwanted extra event, as for "place1", where none
        // may appear.
        EXPECT_EQ(names, c.attributionEvents);
    }
}

TEST_F(AllStatsTest, SocialEventsCarryTheirOneParameter) {
    AllStats::ReportReborn(0);
    AllStats::ReportTutorialStepDone("build_first");
    AllStats::ReportGenieOffer();
    AllStats::ReportGenieConfirm();

    ASSERT_EQ(social->events.size(), 4u);
    EXPECT_EQ(social->events[0].name, "Reborn");
    // The number stays a number in the parameters, while the step id below is sent as a string.
    EXPECT_EQ(social->events[0].parameters, (AnalyticsParams{{"Id", 0}}));
    EXPECT_EQ(social->events[1].name, "TutorialStepDone");
    EXPECT_EQ(social->events[1].parameters, (AnalyticsParams{{"Id", std::string("build_first")}}));
    EXPECT_EQ(social->events[2].name, "GenieOffer");
    EXPECT_TRUE(social->events[2].parameters.empty());  // the shared map was cleared
    EXPECT_EQ(social->events[3].name, "GenieConfirm");
    EXPECT_TRUE(attribution->events.empty());
}

TEST_F(AllStatsTest, AdvertisementStartsGoToAttributionAndAnUnknownKindReportsNothing) {
    AllStats::ReportAdvStart(StatUtility::AdvType::Rewarded);
    AllStats::ReportAdvStart(StatUtility::AdvType::Interstitial);
    // The cast makes a kind that is neither of the two above. Three calls but two events show that
    // it is dropped without an error.
    AllStats::ReportAdvStart(static_cast<StatUtility::AdvType>(7));

    ASSERT_EQ(attribution->events.size(), 2u);
    EXPECT_EQ(attribution->events[0].first, "AdvStartRewarded");
    EXPECT_EQ(attribution->events[1].first, "AdvStartInterstitial");
    EXPECT_TRUE(social->events.empty());
}

TEST_F(AllStatsTest, ToStringDictionaryWritesNumbersAsText) {
    EXPECT_EQ(AllStats::ToStringDictionary({{"Id", 12}, {"Name", std::string("a")}}),
              (AnalyticsStrings{{"Id", "12"}, {"Name", "a"}}));
}

// Uses no fixture, so no SDK is installed. Place "7" would normally go to both SDKs, so this one
// report covers the absence of each.
TEST(AllStatsWithoutSdks, ReportsAreDropped) {
    AllStats::Reset();
    EXPECT_NO_THROW(AllStats::ReportGeneratorBuyed("7"));
    EXPECT_NO_THROW(AllStats::ReportAdvStart(StatUtility::AdvType::Rewarded));
}

}  // namespace
}  // namespace hb
