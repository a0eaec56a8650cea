#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/sdl/FontLocator.h"
#include "support/TempDir.h"

namespace hb::engine {
namespace {

class FontLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { unsetenv(FontLocator::kEnvironmentVariable.data()); }
    void TearDown() override { unsetenv(FontLocator::kEnvironmentVariable.data()); }

    const hb::testing::TempDir directory_;
    const std::string configured_ = directory_.Write("configured.ttf", "x").string();
    const std::string fromEnvironment_ = directory_.Write("environment.ttf", "x").string();
};

TEST_F(FontLocatorTest, FirstExistingCandidateWins) {
    const std::string missing = (directory_.Path() / "missing.ttf").string();
    const std::string fontconfigChoice = FontLocator::FromFontconfig("DejaVuSans");
    ASSERT_TRUE(std::filesystem::is_regular_file(fontconfigChoice)) << fontconfigChoice;
    const struct {
        std::string configured;
        const char* environment;
        std::string want;
    } cases[] = {
        {configured_, fromEnvironment_.c_str(), configured_},
        {missing, fromEnvironment_.c_str(), fromEnvironment_},
        {"", fromEnvironment_.c_str(), fromEnvironment_},
        {missing, missing.c_str(), fontconfigChoice},
        {"", nullptr, fontconfigChoice},
        {directory_.Path().string(), nullptr, fontconfigChoice},  // a folder is not a font
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "configured=" << c.configured << " env=" << (c.environment ? c.environment : "-"));
        if (c.environment != nullptr) {
            setenv(FontLocator::kEnvironmentVariable.data(), c.environment, 1);
        } else {
            unsetenv(FontLocator::kEnvironmentVariable.data());
        }
        EXPECT_EQ(FontLocator::Find(c.configured), c.want);
    }
}

TEST_F(FontLocatorTest, FontconfigFindsDejaVu) {
    EXPECT_NE(FontLocator::FromFontconfig("DejaVuSans").find("DejaVuSans"), std::string::npos);
}

}  // namespace
}  // namespace hb::engine
