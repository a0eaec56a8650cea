/*
 * Checks how the view turns amounts into text: the first appears at once, a later one is counted
 * to, up or down, and no amount leaves the text empty.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "views/elements/CurrencyView.h"

namespace hb {
namespace {

struct CurrencyViewTest : ::testing::Test {
    engine::HeadlessEngine headless;
    engine::SceneObject& object = headless.engine.GetScene().CreateUiObject("Balance");
    engine::Text& text = object.AddComponent<engine::Text>();
    // Members are initialised in the order they are declared, so the object and the text already
    // exist when this builds the view and hands it the text.
    CurrencyView& view = [this]() -> CurrencyView& {
        CurrencyView& added = object.AddComponent<CurrencyView>();
        added.SetText(text);
        return added;
    }();
};

TEST_F(CurrencyViewTest, TheFirstAmountShowsAtOnceALaterOneCountsToItThenNoneEmpties) {
    view.SetData(1500);
    EXPECT_EQ(text.GetText(), "1.500K");
    view.SetData(2500);
    headless.Step(0.1);
    const std::string halfway = text.GetText();
    EXPECT_NE(halfway, "1.500K");
    EXPECT_NE(halfway, "2.500K");
    headless.Run(4, 0.1);
    EXPECT_EQ(text.GetText(), "2.500K") << "ends on the amount itself";
    view.SetData(100);  // spending counts down too
    headless.Run(5, 0.1);
    EXPECT_EQ(text.GetText(), "100");
    view.SetData(std::nullopt);
    EXPECT_EQ(text.GetText(), "");
}

}  // namespace
}  // namespace hb
