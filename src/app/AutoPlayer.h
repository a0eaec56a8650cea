#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/PlaceBalanceData.h"
#include "core/data/ShopCategoryItem.h"

namespace hb {

class BuildConfirmModel;
class IGenerator;
class LocalAdNetwork;
class LogicService;

/// A built-in player for headless runs and the balance simulator, working on the logic's own
/// calls. Each turn it collects every store, takes the advertisement offers the shop allows
/// (watching the rewarded videos to the end), buys the diamond-priced items it can afford, and
/// spends soft currency by the best payback: of building the next place, one more level of a
/// generator and the automation of a place, it buys the one that has paid for itself soonest,
/// counting the time to save for it; while it saves, it buys nothing else. Soft-priced items that
/// automate nothing are not bought. It takes the prestige reset once it is allowed, pays at least
/// the flowers held, and nothing is left to buy or the purchase saved for is further away than the
/// style's patience.
class AutoPlayer {
public:
    /// How the player plays; the defaults are a player who looks at the game all the time.
    struct Style {
        bool watchAds = true;
        /// How long a manual generator's batch waits for its collection on average, in seconds:
        /// what the place loses against an automated one.
        double collectDelaySec = 0.125;
        /// How long the player is willing to save for its next purchase before it resets instead,
        /// in seconds.
        double rebornPatienceSec = 300;
    };

    /// Soft purchases in one turn at most, so that one turn stays short.
    static constexpr int MaxPurchasesPerTurn = 100;

    /// `buildConfirm`: the build confirmation that every build waits for, answered yes at once;
    /// nullptr when builds need no answer. All must outlive the player.
    AutoPlayer(LogicService& logic, LocalAdNetwork& adNetwork, BuildConfirmModel* buildConfirm, Style style);
    AutoPlayer(LogicService& logic, LocalAdNetwork& adNetwork, BuildConfirmModel* buildConfirm)
        : AutoPlayer(logic, adNetwork, buildConfirm, Style{}) {}

    /// One turn of play.
    void Act();
    /// Says yes to the build confirmation a build just asked for (nothing without one).
    void ConfirmBuild();
    /// Collects every store that can be collected.
    void CollectAll();
    /// The soft balance and every store waiting to be collected.
    double Collectable() const;
    /// A built manual generator holds a batch.
    bool BatchWaiting() const;
    /// Ends the advertisements on show: rewarded videos watched to the end, interstitials
    /// closed. Call after the network's events.
    void WatchAds();

    /// Of the latest turn: the price of the cheapest soft purchase on offer.
    std::optional<double> CheapestSoftPrice() const { return _cheapestSoftPrice; }

    int Builds() const { return _builds; }
    int Upgrades() const { return _upgrades; }
    int Purchases() const { return _purchases; }
    int Reborns() const { return _reborns; }

private:
    /// A place of the balance and its generator, in balance order.
    struct Place {
        const std::string* id;
        const PlaceBalanceData* balance;
        IGenerator* generator;
    };
    /// One way to spend soft currency and what it adds to the income.
    struct SoftOption {
        double price = 0;
        double gainPerSec = 0;
        IGenerator* upgrade = nullptr;           // one level of this generator
        const ShopCategoryItem* item = nullptr;  // this shop item
        const std::string* build = nullptr;      // this place
    };

    void TakeOffers();
    void BuyWithDiamonds();
    void SpendSoft();
    void ListSoftOptions();
    void Buy(const SoftOption& option);
    bool RebornPaysOff() const;

    double SoftBalance() const;
    /// The part of the generator's nominal income the player gets.
    double IncomeShare(IGenerator& generator) const;
    /// Income per second the player gets from every built place.
    double Income() const;
    /// Income per second the automation of the item's places adds; none when it automates none.
    std::optional<double> AutomationGain(const ShopCategoryItem& item) const;
    /// Income per second one more level of the generator adds.
    double UpgradeGain(const Place& place) const;

    LogicService& _logic;
    LocalAdNetwork& _adNetwork;
    BuildConfirmModel* _buildConfirm;
    Style _style;
    std::vector<Place> _places;
    std::vector<ShopCategoryItem> _catalogue;  // every shop item, in catalogue order
    std::vector<SoftOption> _options;          // scratch of SpendSoft
    std::optional<double> _softGoal;
    std::optional<double> _cheapestSoftPrice;
    int _builds = 0;
    int _upgrades = 0;
    int _purchases = 0;
    int _reborns = 0;
};

}  // namespace hb
