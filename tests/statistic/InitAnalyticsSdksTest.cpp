/*
 * Runs the start-up tasks of the two analytics SDKs and checks that they finish in good and bad
 * conditions alike. The tasks take the data directory and build settings from ServiceHolder, and
 * the SDKs are held by AllStats, where later reports find them. Some tests put a recording
 * attribution SDK there before the task runs; the others let the task install the local one.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "initialization/ServiceHolder.h"
#include "platform/AttributionSdk.h"
#include "platform/SocialSdk.h"
#include "statistic/AllStats.h"
#include "statistic/FakeAnalyticsSdks.h"
#include "statistic/InitAttributionSdk.h"
#include "statistic/InitSocialSdk.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

class InitAnalyticsSdksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both holders are static, so leftovers are cleared before this test's directory and
        // settings go in.
        ServiceHolder::Reset();
        AllStats::Reset();
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<const BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
    }
    void TearDown() override {
        AllStats::Reset();
        ServiceHolder::Reset();
    }
    // Must be called before the task, which then uses this SDK instead of installing its own. The
    // reference is valid until AllStats is reset.
    FakeAttributionSdk& InstallFakeAttribution() {
        auto fake = std::make_unique<FakeAttributionSdk>();
        FakeAttributionSdk& sdk = *fake;
        AllStats::SetAttributionSdk(std::move(fake));
        return sdk;
    }

    testing::TempDir dir;
    LogCapture log;
};

TEST_F(InitAnalyticsSdksTest, TheSocialTaskInstallsTheLocalSdkAndReportsReachItsFile) {
    InitSocialSdk task;
    task.Start();
    EXPECT_TRUE(task.IsDone());
    AllStats::ReportReborn(0);
    // The file holds one JSON object per line, and the number 0 is written without quotes.
    EXPECT_EQ(FileLines(dir.Path() / SocialSdk::FileName),
              (std::vector<std::string>{R"({"event":"Reborn","parameters":{"Id":0}})"}));
}

TEST_F(InitAnalyticsSdksTest, WithoutADataDirectoryTheSocialTaskKeepsNothingAndStillCompletes) {
    ServiceHolder::DataDir().clear();
    InitSocialSdk task;
    task.Start();
    EXPECT_TRUE(task.IsDone());
    // With no SDK installed, later social reports are simply dropped.
    EXPECT_EQ(AllStats::SocialSdk(), nullptr);
    EXPECT_TRUE(log.Contains("[Social] no data directory"));
}

TEST_F(InitAnalyticsSdksTest, TheAttributionTaskStartsTheSdkWithTheBuildKeyWithoutLoggingIt) {
    FakeAttributionSdk& sdk = InstallFakeAttribution();
    InitAttributionSdk task;
    task.Start();
    EXPECT_TRUE(task.IsDone());

    const std::string key = ServiceHolder::BuildSettings()->AttributionDevKey;
#ifdef NDEBUG
    // The debug flag follows the build type, so the expected call differs between release and
    // debug builds of the tests.
    const std::string debug = "SetIsDebug:0";
#else
    const std::string debug = "SetIsDebug:1";
#endif
    // The comparison covers order as well: key, debug flag and app id must all be set before
    // Start.
    EXPECT_EQ(sdk.calls,
              (std::vector<std::string>{"SetDeveloperKey:" + key, debug, "SetAppId:com.heartbloom.game",
                                        "Start:" + key + ":AttributionCallbacks"}));
    // Shows that the task did log something, so the search for the key below does not pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("com.heartbloom.game"));
    for (const LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
}

TEST_F(InitAnalyticsSdksTest, TheAttributionTaskCompletesWhateverTheSdkDoes) {
    InstallFakeAttribution().failStart = true;
    InitAttributionSdk failing;
    failing.Start();
    EXPECT_TRUE(failing.IsDone());

    // This also destroys the failing fake, so the second task begins with neither an SDK nor build
    // settings.
    AllStats::Reset();
    ServiceHolder::BuildSettings().reset();
    InitAttributionSdk withoutSettings;
    withoutSettings.Start();
    EXPECT_TRUE(withoutSettings.IsDone());
}

TEST_F(InitAnalyticsSdksTest, TheLocalAttributionSdkStartsOnTheShippedKey) {
    InitAttributionSdk task;
    task.Start();
    ASSERT_NE(AllStats::AttributionSdk(), nullptr);
    // The cast is to a reference, so an SDK of another type would throw and fail the test.
    EXPECT_TRUE(dynamic_cast<AttributionSdk&>(*AllStats::AttributionSdk()).Started());
}

}  // namespace
}  // namespace hb
