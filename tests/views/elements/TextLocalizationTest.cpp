/*
 * Checks how a label gets its text from a localization key, using a small English table. The
 * component fills the label when it starts, not when it is added, so the tests step the engine
 * once before they look at the result.
 */
#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"
#include "platform/LocalizationTables.h"
#include "views/elements/TextLocalization.h"
#include "views/elements/TextLocalizationRich.h"

namespace hb {
namespace {

class TextLocalizationTest : public ::testing::Test {
protected:
    TextLocalizationTest() {
        // The tables are set through static calls and outlive the fixture, so the destructor
        // resets them for the tests that follow.
        Localization::SetTables(
            LocalizationTables("en", {{"NoThanks", "No, thanks"}, {"Summon", "<b>Summon</b>"}}));
    }
    ~TextLocalizationTest() override { Localization::Reset(); }

    engine::Text& Label() {
        return headless.engine.GetScene().CreateUiObject("Label").AddComponent<engine::Text>();
    }

    engine::HeadlessEngine headless;
};

TEST_F(TextLocalizationTest, ALabelShowsTheTranslationOfItsKeyOnceItStarts) {
    engine::Text& label = Label();
    label.Object().AddComponent<TextLocalization>("NoThanks");
    EXPECT_EQ(label.GetText(), "");
    headless.Step(0.02);
    EXPECT_EQ(label.GetText(), "No, thanks");
}

TEST_F(TextLocalizationTest, APlainLabelShowsMarkupAsWrittenARichOneAppliesIt) {
    engine::Text& plain = Label();
    plain.Object().AddComponent<TextLocalization>("Summon");
    engine::Text& rich = Label();
    // Switched off first, so that finding it on after the step shows the component did it.
    rich.SetRichText(false);
    rich.Object().AddComponent<TextLocalizationRich>("Summon");
    headless.Step(0.02);
    EXPECT_EQ(plain.GetText(), "<b>Summon</b>");
    EXPECT_FALSE(plain.RichText());
    EXPECT_TRUE(rich.RichText());
}

TEST_F(TextLocalizationTest, AKeyWithoutALabelIsReported) {
    // Has to exist before the step, since the missing label is reported when the component starts.
    LogCapture log;
    headless.engine.GetScene().CreateUiObject("Bare").AddComponent<TextLocalization>("NoThanks");
    headless.Step(0.02);
    EXPECT_TRUE(log.Contains("'Bare' has no label for the key NoThanks"));
}

}  // namespace
}  // namespace hb
