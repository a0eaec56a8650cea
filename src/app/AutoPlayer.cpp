/*
 * Plays the game in turns through the logic's own calls. A turn collects first, so that the later
 * steps see the full balance, then takes an ad offer, spends diamonds, spends soft currency and
 * last weighs a reset. Soft spending lists the options, rates each by the seconds until it has
 * paid for itself, and buys or saves for the best one. The price of that choice stays in
 * _softGoal, which the reset decision reads, so the order of the steps matters.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <limits>

#include "core/data/CurrencyType.h"
#include "platform/LocalAdNetwork.h"
#include "services/logic/Calculator.h"
#include "services/logic/LogicService.h"
#include "ui/BuildConfirmModel.h"

namespace hb {
namespace {

// Being infinite, it is never below the best payback so far in SpendSoft, and it exceeds any
// finite patience.
constexpr double Never = std::numeric_limits<double>::infinity();

// Seconds from now until a purchase of `price` adding `gainPerSec` has paid for itself, counting
// the time to save for it at `income`.
double PaybackSec(double price, double gainPerSec, double balance, double income) {
    // Written as a negation so that a NaN gain is turned away along with zero and negative ones.
    if (!(gainPerSec > 0)) {
        return Never;
    }
    double saveSec = 0;
    if (price > balance) {
        saveSec = income > 0 ? (price - balance) / income : Never;
    }
    // With price 100, gain 2, balance 40 and income 3, saving takes 60 / 3 = 20 s and earning the
    // price back 100 / 2 = 50 s, so the result is 70 s.
    return saveSec + price / gainPerSec;
}

}  // namespace

AutoPlayer::AutoPlayer(LogicService& logic, LocalAdNetwork& adNetwork, BuildConfirmModel* buildConfirm,
                       Style style)
    : _logic(logic), _adNetwork(adNetwork), _buildConfirm(buildConfirm), _style(style) {
    // The pointers are taken once and used in every turn, so the balance entries and the
    // generators have to stay where they are for the player's life.
    for (const auto& [placeId, place] : _logic.Balance().Places) {
        _places.push_back({&placeId, &place, &_logic.Generators().GetGenerator(PlaceId(placeId))});
    }
    // SoftOption::item points into this flattened copy, which must therefore not change while
    // options are in use.
    for (const std::vector<ShopCategoryItem>& category : _logic.ShopModule().GetCategories()) {
        _catalogue.insert(_catalogue.end(), category.begin(), category.end());
    }
}

void AutoPlayer::Act() {
    CollectAll();
    if (_style.watchAds) {
        TakeOffers();
    }
    BuyWithDiamonds();
    SpendSoft();
    if (RebornPaysOff()) {
        _logic.Reborn();
        ++_reborns;
    }
}

void AutoPlayer::WatchAds() {
    if (_adNetwork.ShowingRewarded()) {
        _adNetwork.FinishRewarded(true);
    }
    if (_adNetwork.ShowingInterstitial()) {
        _adNetwork.CloseInterstitial();
    }
}

double AutoPlayer::SoftBalance() const {
    return _logic.CurrencyModule().Currencies().at(CurrencyType::Soft).Value();
}

void AutoPlayer::CollectAll() {
    for (const Place& place : _places) {
        if (place.generator->IsActive().Value() && place.generator->CanCollect()) {
            place.generator->Collect();
        }
    }
}

// Adds the stores without asking CanCollect, so the sum can be more than CollectAll would bring in
// at this moment.
double AutoPlayer::Collectable() const {
    double collectable = SoftBalance();
    for (const Place& place : _places) {
        collectable += place.generator->Stored().Value();
    }
    return collectable;
}

bool AutoPlayer::BatchWaiting() const {
    for (const Place& place : _places) {
        IGenerator& generator = *place.generator;
        if (generator.IsActive().Value() && !generator.IsAutmated().Value() &&
            generator.Stored().Value() > 0) {
            return true;
        }
    }
    return false;
}

void AutoPlayer::TakeOffers() {
    IShopModule& shop = _logic.ShopModule();
    for (const ShopCategoryItem& item : _catalogue) {
        // One video at a time; the purchase completes when it has been watched.
        if (item.Price && item.Price->Type == CurrencyType::Ads && !_adNetwork.ShowingRewarded() &&
            shop.CanPurchase(ShopItemId(item.Id))) {
            // The callback holds this and may run after the turn, when WatchAds ends the video, so
            // the player must still exist then.
            shop.Purchase(item, [this] { ++_purchases; });
        }
    }
}

// One pass over the catalogue buys each entry at most once a turn; CanSpend is asked anew for
// each, because the purchase before may have used up the diamonds.
void AutoPlayer::BuyWithDiamonds() {
    IShopModule& shop = _logic.ShopModule();
    ICurrencyModule& currency = _logic.CurrencyModule();
    for (const ShopCategoryItem& item : _catalogue) {
        if (item.Price && item.Price->Type == CurrencyType::Hard &&
            currency.CanSpend(CurrencyType::Hard, item.Price->ValueNum) &&
            shop.CanPurchase(ShopItemId(item.Id))) {
            shop.Purchase(item, [this] { ++_purchases; });
        }
    }
}

void AutoPlayer::SpendSoft() {
    for (int purchase = 0; purchase < MaxPurchasesPerTurn; ++purchase) {
        // A purchase changes the balance, the prices and the gains, so the options are rebuilt for
        // every round; best points into _options and is valid until the next rebuild.
        ListSoftOptions();
        const double balance = SoftBalance();
        const double income = Income();
        const SoftOption* best = nullptr;
        double bestPayback = Never;
        _cheapestSoftPrice.reset();
        for (const SoftOption& option : _options) {
            _cheapestSoftPrice = std::min(option.price, _cheapestSoftPrice.value_or(option.price));
            const double payback = PaybackSec(option.price, option.gainPerSec, balance, income);
            // On equal paybacks the option listed first wins, and one that never pays back is not
            // chosen.
            if (payback < bestPayback) {
                best = &option;
                bestPayback = payback;
            }
        }
        // Set before the affordability check, so the goal is kept while saving. With balance 100
        // and income 10, an item of price 200 and gain 20 (10 + 10 = 20 s) beats one of price 50
        // and gain 1 (50 s): nothing is bought, and the goal is 200.
        _softGoal = best ? std::optional<double>(best->price) : std::nullopt;
        if (!best || best->price > balance) {
            return;
        }
        Buy(*best);
    }
}

void AutoPlayer::ListSoftOptions() {
    _options.clear();
    bool nextBuildListed = false;
    for (const Place& place : _places) {
        IGenerator& generator = *place.generator;
        if (!generator.IsActive().Value()) {
            // Places are built in balance order: each one costs more than the one before.
            if (!nextBuildListed) {
                nextBuildListed = true;
                // The produce time is in milliseconds: 50 per 2000 ms gives 25 per second.
                const double income = generator.GetProduceAmount() * 1000 / generator.GetProduceTime();
                _options.push_back({.price = place.balance->Price, .gainPerSec = income, .build = place.id});
            }
            continue;
        }
        if (generator.GetFullUpgradeFract() < 1) {
            _options.push_back({.price = generator.GetUpgradeCost(1),
                                .gainPerSec = UpgradeGain(place),
                                .upgrade = &generator});
        }
    }
    IShopModule& shop = _logic.ShopModule();
    for (const ShopCategoryItem& item : _catalogue) {
        if (!item.Price || item.Price->Type != CurrencyType::Soft || !shop.CanPurchase(ShopItemId(item.Id))) {
            continue;
        }
        // An item whose places are all automated already has a gain of 0 and is still listed: it
        // is not bought, but its price counts for _cheapestSoftPrice.
        if (const std::optional<double> gain = AutomationGain(item)) {
            _options.push_back({.price = item.Price->ValueNum, .gainPerSec = *gain, .item = &item});
        }
    }
}

void AutoPlayer::ConfirmBuild() {
    if (_buildConfirm) {
        _buildConfirm->BuildResult(true);
    }
}

// ListSoftOptions sets exactly one of build, upgrade and item, which is why the last branch can
// use item unchecked.
void AutoPlayer::Buy(const SoftOption& option) {
    if (option.build) {
        _logic.BuildGenerator(PlaceId(*option.build), GeneratorId(*option.build));
        ConfirmBuild();
        ++_builds;
    } else if (option.upgrade) {
        option.upgrade->Upgrade(1);
        ++_upgrades;
    } else {
        _logic.ShopModule().Purchase(*option.item, [this] { ++_purchases; });
    }
}

// A manual cycle is stretched by the collection delay: with a delay of 0.125 s, a cycle of 0.375 s
// yields 0.75 of the nominal income, and one of 0.125 s only half.
double AutoPlayer::IncomeShare(IGenerator& generator) const {
    if (generator.IsAutmated().Value()) {
        return 1;
    }
    const double cycleSec = generator.GetProduceTime() / 1000;
    return cycleSec / (cycleSec + _style.collectDelaySec);
}

double AutoPlayer::Income() const {
    double income = 0;
    for (const Place& place : _places) {
        income += place.generator->GetIncomePerSecond() * IncomeShare(*place.generator);
    }
    return income;
}

// Follows the item's reward to its boost and sums what manual collection loses at each place
// listed there. A place earning 90 per second at a share of 0.75 adds 22.5.
std::optional<double> AutoPlayer::AutomationGain(const ShopCategoryItem& item) const {
    const auto reward = _logic.Shop().Rewards.find(item.Reward);
    if (reward == _logic.Shop().Rewards.end()) {
        return std::nullopt;
    }
    const auto boost = _logic.Balance().Boosts.find(reward->second.BoostId);
    if (boost == _logic.Balance().Boosts.end() || boost->second.Automation.empty()) {
        return std::nullopt;
    }
    double gain = 0;
    for (const auto& [placeId, automate] : boost->second.Automation) {
        // Places the balance does not have are left out before their generator is asked for.
        if (_logic.Balance().Places.contains(placeId)) {
            IGenerator& generator = _logic.Generators().GetGenerator(PlaceId(placeId));
            gain += generator.GetIncomePerSecond() * (1 - IncomeShare(generator));
        }
    }
    return gain;
}

double AutoPlayer::UpgradeGain(const Place& place) const {
    IGenerator& generator = *place.generator;
    const PlaceBalanceData& data = *place.balance;
    const CommonBalanceData& common = _logic.Balance().Common;
    // Boosts and flowers scale both levels alike: the ratio of the raw values is the gain.
    const auto rawIncome = [&](int level) {
        return Calculator::GetRawIncomeValue(data.IncomeAmount, level + 1, data.IncomeFactor) /
               Calculator::GetRawCollectTime(data.IncomeTime, level, common.LevelToIncrease,
                                             common.UpTimeLess, common.UpTimeGreater);
    };
    const int level = generator.generatorData().GetGeneratorLevel();
    const double now = rawIncome(level);
    // Avoids dividing by zero; the returned 0 makes PaybackSec pass the upgrade over.
    if (!(now > 0)) {
        return 0;
    }
    // If the raw income rises from 4 to 5, a place that brings the player 10 per second gains 10 *
    // (5 / 4 - 1) = 2.5.
    return generator.GetIncomePerSecond() * IncomeShare(generator) * (rawIncome(level + 1) / now - 1);
}

bool AutoPlayer::RebornPaysOff() const {
    if (!_logic.CanReborn()) {
        return false;
    }
    const CurrencyData& wallet = _logic.State()->Currency;
    const auto earned = wallet.TotalEarned.find(CurrencyType::Soft);
    const auto held = wallet.Currencies->find(CurrencyType::Prestige);
    const double gain =
        Calculator::GetPrestigeAmount(earned == wallet.TotalEarned.end() ? 0.0 : earned->second);
    // The reset must bring at least 1, and at least as much as is held: holding 10, a gain of 10
    // is enough and 9 is not.
    if (gain < std::max(1.0, held == wallet.Currencies->end() ? 0.0 : held->second)) {
        return false;
    }
    if (!_softGoal) {
        return true;  // nothing left to buy
    }
    const double income = Income();
    // With a goal of 10000, a balance of 1000 and an income of 20 the wait is 450 s, longer than
    // the default patience of 300 s, so the reset is taken.
    const double saveSec = income > 0 ? (*_softGoal - SoftBalance()) / income : Never;
    return saveSec > _style.rebornPatienceSec;
}

}  // namespace hb
