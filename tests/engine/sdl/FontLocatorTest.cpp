/*
 * Checks the order in which a font path is chosen: the configured path, then the one in an
 * environment variable, then the answer from fontconfig, passing over a candidate that is not an
 * existing regular file. The fixture clears the variable before and after each test, because it
 * belongs to the whole process and would otherwise leak into the next test. The font files it
 * creates hold one byte, so the path tests depend on existence and not on content.
 */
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

    // Must stay above the two paths, which are written into this folder while the fixture's
    // members are initialised in order.
    const hb::testing::TempDir directory_;
    const std::string configured_ = directory_.Write("configured.ttf", "x").string();
    const std::string fromEnvironment_ = directory_.Write("environment.ttf", "x").string();
};

TEST_F(FontLocatorTest, FirstExistingCandidateWins) {
    const std::string missing = (directory_.Path() / "missing.ttf").string();
    // The last resort differs between machines, so it is asked for here and reused as the expected
    // value. The assertion ends the test early when no such font is installed.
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
        // A null environment means unset, which is a different case from a set variable that names
        // a missing file.
        if (c.environment != nullptr) {
            setenv(FontLocator::kEnvironmentVariable.data(), c.environment, 1);
        } else {
            unsetenv(FontLocator::kEnvironmentVariable.data());
        }
        EXPECT_EQ(FontLocator::Find(c.configured), c.want);
    }
}

TEST_F(FontLocatorTest, FacesAreComfortaaOverDejaVuUnlessOneFileIsNamed) {
    const FontFiles faces = FontLocator::FindFaces("");
    EXPECT_NE(faces.regular.find("Comfortaa-Regular"), std::string::npos) << faces.regular;
    EXPECT_NE(faces.bold.find("Comfortaa-Bold"), std::string::npos) << faces.bold;
    EXPECT_NE(faces.fallback.find("DejaVuSans"), std::string::npos) << faces.fallback;
    EXPECT_NE(faces.fallbackBold.find("DejaVuSans-Bold"), std::string::npos) << faces.fallbackBold;

    // Naming one file replaces the regular face and leaves the bold one empty, while the fallback
    // stays as found above.
    setenv(FontLocator::kEnvironmentVariable.data(), fromEnvironment_.c_str(), 1);
    const FontFiles named = FontLocator::FindFaces("");
    EXPECT_EQ(named.regular, fromEnvironment_);
    EXPECT_EQ(named.bold, "");  // the named file, emboldened
    EXPECT_EQ(named.fallback, faces.fallback);
}

TEST_F(FontLocatorTest, FontconfigFindsDejaVu) {
    EXPECT_NE(FontLocator::FromFontconfig("DejaVuSans").find("DejaVuSans"), std::string::npos);
}

}  // namespace
}  // namespace hb::engine
