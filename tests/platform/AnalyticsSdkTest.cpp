/*
 * Tests the social and attribution SDKs, both of which append each event as one JSON line to a
 * file that the tests read back. A social event that cannot be written costs a warning, not an
 * exception. The attribution SDK checks its developer key in Start and must keep that key out of
 * its error text and the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "platform/AttributionSdk.h"
#include "platform/SocialSdk.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(SocialSdk, AppendsEveryEventAsAJsonLine) {
    testing::TempDir dir;
    SocialSdk sdk(dir.Path() / "data");
    bool ready = false;
    sdk.Init([&ready] { ready = true; });
    EXPECT_TRUE(ready);

    // A nullopt value leaves valueToSum out of the line altogether, and the quote inside the Id
    // must come out escaped.
    sdk.LogAppEvent("GeneratorBuilded", std::nullopt, {{"Id", std::string("pla\"ce")}});
    sdk.LogAppEvent("Reborn", 2.5, {{"Id", 3}});
    EXPECT_EQ(FileLines(dir.Path() / "data" / SocialSdk::FileName),
              (std::vector<std::string>{R"({"event":"GeneratorBuilded","parameters":{"Id":"pla\"ce"}})",
                                        R"({"event":"Reborn","valueToSum":2.5,"parameters":{"Id":3}})"}));
}

TEST(SocialSdk, AnEventThatCannotBeWrittenIsLostWithAWarningNeverAnError) {
    testing::TempDir dir;
    // Passes a regular file as the data directory, so no event file can be created beneath it.
    SocialSdk sdk(dir.Write("not-a-directory", "x"));
    LogCapture log;
    EXPECT_NO_THROW(sdk.LogAppEvent("GenieOffer", std::nullopt, {}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("[Social] event lost"));
}

TEST(AttributionSdk, StartChecksTheKeyWithoutShowingItAndEventsAreAppended) {
    testing::TempDir dir;
    AttributionSdk sdk(dir.Path());
    const std::string key = "TestDevKey0123456789AB";
    // Captures from before the first key is set, so the last check covers the refused start as
    // well as the good one.
    LogCapture log;

    sdk.SetDeveloperKey("short");
    try {
        sdk.Start("short", "AttributionCallbacks");
        FAIL() << "a short key starts";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()).find("short"), std::string::npos);
    }
    // A refused Start must leave the SDK unstarted yet able to start later with a good key.
    EXPECT_FALSE(sdk.Started());

    sdk.SetDeveloperKey(key);
    sdk.SetAppId("com.heartbloom.game");
    sdk.Start(key, "AttributionCallbacks");
    EXPECT_TRUE(sdk.Started());
    sdk.SendEvent("Generator7Builded", {});
    sdk.SendEvent("AdvStartRewarded", {{"k", "v"}});

    EXPECT_EQ(FileLines(dir.Path() / AttributionSdk::FileName),
              (std::vector<std::string>{R"({"event":"Generator7Builded","values":{}})",
                                        R"({"event":"AdvStartRewarded","values":{"k":"v"}})"}));
    EXPECT_FALSE(log.Contains(key));
}

}  // namespace
}  // namespace hb
