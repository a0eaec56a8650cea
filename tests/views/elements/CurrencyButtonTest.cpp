/*
 * Builds a price button from its parts and checks that balance, price and unlock flag together
 * decide whether it may be clicked. The button follows an observable balance through the
 * subscription that Init returns. A click raises either onClick or notAllowedOnClick, and the
 * price group's alpha reflects the same decision.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "views/elements/CurrencyButton.h"
#include "views/elements/CurrencyView.h"

namespace hb {
namespace {

using Scene = engine::uitest::InputScene<engine::PointerInputModule>;

TEST(CurrencyButton, AClickBuysOnlyWhileTheBalanceCoversThePriceAndTheLockIsOpen) {
    // The rows change one condition at a time: 59 is one short of the price, 60 covers it exactly,
    // and a balance of a million helps neither a locked button nor one without a price.
    const struct {
        double balance;
        std::optional<double> price;
        bool canUnlock;
        bool allowed;
        const char* label;
    } cases[] = {
        {59, 60, true, false, "60"},
        {60, 60, true, true, "60"},
        {1e6, 60, false, false, "60"},
        {1e6, std::nullopt, true, false, ""},  // no price yet: nothing to buy
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << (c.canUnlock ? "" : " locked"));
        Scene ui;
        engine::SceneObject& object = ui.Box("Price", {0, 0});
        object.AddComponent<engine::Button>();
        engine::Text& text = ui.Box("Label", {0, 0}, {100, 50}, &object).AddComponent<engine::Text>();
        CurrencyView& view = object.AddComponent<CurrencyView>();
        view.SetText(text);
        engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
        CurrencyButton& button = object.AddComponent<CurrencyButton>();
        button.SetCurrencyView(view);
        button.SetPriceGroup(group);
        int bought = 0;
        int refused = 0;
        button.onClick.Add([&] { ++bought; });
        button.notAllowedOnClick.Add([&] { ++refused; });
        // Declared before the link, so it is destroyed after the subscription that refers to it.
        Observable<double> balance(c.balance);
        Subscription link = button.Init(balance, c.canUnlock);
        button.SetPrice(c.price);
        ui.Frame();

        EXPECT_EQ(button.AllowedToClick(), c.allowed);
        EXPECT_EQ(group.Alpha(),
                  c.allowed ? CurrencyButton::allowedToBuyAlpha : CurrencyButton::notAllowedToBuyAlpha);
        EXPECT_EQ(text.GetText(), c.label);
        ui.TapAt({0, 0});
        // Exactly one of the two events fires per tap, so a refused click is reported and not just
        // swallowed.
        EXPECT_EQ(bought, c.allowed ? 1 : 0);
        EXPECT_EQ(refused, c.allowed ? 0 : 1);
    }
}

TEST(CurrencyButton, FollowsTheBalanceUntilItsLinkEnds) {
    Scene ui;
    engine::SceneObject& object = ui.Box("Price", {0, 0});
    object.AddComponent<engine::Button>();
    // Neither a currency view nor a price group is set here; the decision works without them.
    CurrencyButton& button = object.AddComponent<CurrencyButton>();
    Observable<double> balance(10);
    Subscription link = button.Init(balance, true);
    button.SetPrice(50);
    EXPECT_FALSE(button.AllowedToClick());
    balance.Set(50);
    EXPECT_TRUE(button.AllowedToClick());
    link.Reset();
    balance.Set(0);
    // A balance of 0 no longer covers the price of 50, but with the link gone the button keeps its
    // last decision.
    EXPECT_TRUE(button.AllowedToClick()) << "no longer followed";
}

}  // namespace
}  // namespace hb
