/*
 * Checks the shipped build settings for their shape, then feeds broken JSON texts to the parser.
 * Each error must name the source and the key at fault but must not repeat the rejected value,
 * since messages may end up in logs.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/BuildSettings.h"

namespace hb {
namespace {

TEST(BuildSettings, ShippedFileHoldsWellFormedKeys) {
    const BuildSettings settings =
        BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName);
    EXPECT_EQ(settings.AdAppKey.size(), 8u);
    // 32 hexadecimal digits and 4 hyphens make the 36 characters of a GUID.
    EXPECT_EQ(settings.PushAppId.size(), 36u);
    EXPECT_EQ(settings.AttributionDevKey.size(), 22u);
}

TEST(BuildSettings, BadSettingsNameTheKeyButNeverItsValue) {
    const std::string push = R"("PushAppId": "3b8f2c4e-91d7-4a6b-8e05-c2f7d9a1b346")";
    const std::string dev = R"("AttributionDevKey": "hB7qLm2XwR9tKp4ZsN8vYc")";
    // The bad values are near misses where possible: the AdAppKey has eight characters but ends in
    // g, and the PushAppId has 36 characters but no hyphens, so a length check alone would let
    // both through. An empty secret marks a case with no value to look for.
    const struct {
        std::string text;
        std::string message;
        std::string secret;
    } cases[] = {
        {"{" + push + ", " + dev + "}", R"(test.json: "AdAppKey" is missing)", ""},
        {R"({"AdAppKey": 12345678, )" + push + ", " + dev + "}", R"(test.json: "AdAppKey" is not a string)",
         ""},
        {R"({"AdAppKey": "5f3c9a1g", )" + push + ", " + dev + "}",
         R"(test.json: "AdAppKey" is not eight hexadecimal digits)", "5f3c9a1g"},
        {R"({"AdAppKey": "5f3c9a1e", "PushAppId": "3b8f2c4e91d74a6b8e05c2f7d9a1b3460000", )" + dev + "}",
         R"(test.json: "PushAppId" is not a GUID)", "3b8f2c4e91d74a6b8e05c2f7d9a1b3460000"},
        {R"({"AdAppKey": "5f3c9a1e", )" + push + R"(, "AttributionDevKey": "short key"})",
         R"(test.json: "AttributionDevKey" is not 22 letters or digits)", "short key"},
        {"[]", "test.json: the settings are not a JSON object", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BuildSettings::Parse(c.text, "test.json");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
            // Searching for an empty string finds it at position 0, so cases without a secret must
            // skip this check.
            if (!c.secret.empty()) {
                EXPECT_EQ(std::string(error.what()).find(c.secret), std::string::npos);
            }
        }
    }
    EXPECT_THROW(BuildSettings::Parse("{", "test.json"), std::runtime_error);
    EXPECT_THROW(BuildSettings::Load("/nonexistent/build_settings.json"), std::runtime_error);
}

}  // namespace
}  // namespace hb
