/*
 * Checks how the game picks its language and loads its texts. ChooseLanguage turns the flag or the
 * locale variables into a language code, and Load reads that language's JSON table over the
 * English one, which fills the gaps. A malformed table is an error that names its file.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/LocalizationTables.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(LocalizationTables, ChoosesFromTheFlagThenTheLocale) {
    const auto env = [](std::map<std::string, std::string> variables) {
        // Returns null for an unset variable, as std::getenv does. The pointer leads into the
        // captured map, so it is valid only while this lambda lives.
        return [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
    };
    EXPECT_EQ(LocalizationTables::ChooseLanguage("fr", env({{"LANG", "de_DE.UTF-8"}})), "fr");
    EXPECT_EQ(LocalizationTables::ChooseLanguage("", env({{"LANG", "de_DE.UTF-8"}})), "de");
    // LC_ALL wins over LANG, and the region is cut off: pt_BR gives pt.
    EXPECT_EQ(LocalizationTables::ChooseLanguage("", env({{"LC_ALL", "pt_BR"}, {"LANG", "de_DE"}})), "pt");
    EXPECT_EQ(LocalizationTables::ChooseLanguage("", env({{"LANG", "C.UTF-8"}})), "en");
    EXPECT_EQ(LocalizationTables::ChooseLanguage("", env({})), "en");
    // The code becomes part of a file name, so a flag that is not a plain language code falls back
    // to English. Load, given such a code directly, throws instead.
    EXPECT_EQ(LocalizationTables::ChooseLanguage("../../etc", env({})), "en");
}

TEST(LocalizationTables, EnglishFillsGapsAndStandsInForAMissingLanguage) {
    const hb::testing::TempDir dir;
    dir.Write("en.json", R"(// English
        {"Free": "Free", "On": "On"})");
    dir.Write("de.json", R"({"Free": "Gratis"})");

    const auto german = LocalizationTables::Load(dir.Path(), "de");
    EXPECT_EQ(german.Language(), "de");
    EXPECT_EQ(*german.Find("Free"), "Gratis");
    EXPECT_EQ(*german.Find("On"), "On");
    EXPECT_EQ(german.Find("Off"), nullptr);

    const auto missing = LocalizationTables::Load(dir.Path(), "fr");
    EXPECT_EQ(missing.Language(), "en");
    EXPECT_EQ(*missing.Find("Free"), "Free");

    EXPECT_THROW(LocalizationTables::Load(dir.Path(), "../en"), std::invalid_argument);
}

TEST(LocalizationTables, BadTablesNameTheFileAndTheProblem) {
    const hb::testing::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"{\n \"Free\": \"Free\",\n}", ":3:1: "},
        {R"({"Free": 1})", "\"Free\" is not a string"},
        {R"(["Free"])", "not a JSON object"},
    };
    for (const auto& [text, problem] : cases) {
        const auto file = dir.Write("en.json", text);
        try {
            LocalizationTables::Load(dir.Path(), "en");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // rfind with position 0 matches only at the start, so the message must begin with the
            // file's path.
            EXPECT_EQ(message.rfind(file.string(), 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace hb
