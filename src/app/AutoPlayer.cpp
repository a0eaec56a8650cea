#include "app/AutoPlayer.h"

#include <algorithm>

#include "core/data/CurrencyType.h"
#include "platform/LocalAdNetwork.h"
#include "services/logic/Calculator.h"
#include "services/logic/LogicService.h"
#include "ui/BuildConfirmModel.h"

namespace hb {
namespace {

double SoftBalance(ICurrencyModule& currency) { return currency.Currencies().at(CurrencyType::Soft).Value(); }

}  // namespace

AutoPlayer::AutoPlayer(LogicService& logic, LocalAdNetwork& adNetwork, BuildConfirmModel* buildConfirm)
    : _logic(logic), _adNetwork(adNetwork), _buildConfirm(buildConfirm) {}

void AutoPlayer::Act() {
    CollectAll();
    BuildNext();
    UpgradeCheapest();
    BuyAffordable();
    if (RebornPaysOff()) {
        _logic.Reborn();
        ++_reborns;
    }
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
    return gain >= std::max(1.0, held == wallet.Currencies->end() ? 0.0 : held->second);
}

void AutoPlayer::WatchAds() {
    if (_adNetwork.ShowingRewarded()) {
        _adNetwork.FinishRewarded(true);
    }
    if (_adNetwork.ShowingInterstitial()) {
        _adNetwork.CloseInterstitial();
    }
}

void AutoPlayer::CollectAll() {
    for (const auto& [placeId, record] : _logic.State()->Generators) {
        if (!_logic.Balance().Places.contains(placeId)) {
            continue;
        }
        IGenerator& generator = _logic.Generators().GetGenerator(PlaceId(placeId));
        if (generator.IsActive().Value() && generator.CanCollect()) {
            generator.Collect();
        }
    }
}

void AutoPlayer::BuildNext() {
    ICurrencyModule& currency = _logic.CurrencyModule();
    // Places are built in balance order: each one costs more than the one before.
    for (const auto& [placeId, place] : _logic.Balance().Places) {
        const PlaceId id(placeId);
        if (_logic.Generators().GetGenerator(id).IsActive().Value()) {
            continue;
        }
        if (currency.CanSpend(CurrencyType::Soft, place.Price)) {
            _logic.BuildGenerator(id, GeneratorId(placeId));
            if (_buildConfirm) {
                _buildConfirm->BuildResult(true);
            }
            ++_builds;
        }
        return;
    }
}

void AutoPlayer::UpgradeCheapest() {
    ICurrencyModule& currency = _logic.CurrencyModule();
    for (int turn = 0; turn < MaxUpgradesPerTurn; ++turn) {
        IGenerator* cheapest = nullptr;
        double cheapestCost = 0;
        for (const auto& [placeId, place] : _logic.Balance().Places) {
            IGenerator& generator = _logic.Generators().GetGenerator(PlaceId(placeId));
            if (!generator.IsActive().Value() || generator.GetFullUpgradeFract() >= 1) {
                continue;
            }
            const double cost = generator.GetUpgradeCost(1);
            if (!cheapest || cost < cheapestCost) {
                cheapest = &generator;
                cheapestCost = cost;
            }
        }
        if (!cheapest || !currency.CanSpend(CurrencyType::Soft, cheapestCost)) {
            return;
        }
        cheapest->Upgrade(1);
        ++_upgrades;
    }
}

void AutoPlayer::BuyAffordable() {
    ICurrencyModule& currency = _logic.CurrencyModule();
    IShopModule& shop = _logic.ShopModule();
    for (const std::vector<ShopCategoryItem>& category : shop.GetCategories()) {
        for (const ShopCategoryItem& item : category) {
            if (!item.Price || !shop.CanPurchase(ShopItemId(item.Id))) {
                continue;
            }
            const Currency& price = *item.Price;
            bool affordable = false;
            if (price.Type == CurrencyType::Soft) {
                affordable = price.ValueNum <= SoftBalance(currency) * SoftShopShare;
            } else if (price.Type == CurrencyType::Hard) {
                affordable = currency.CanSpend(CurrencyType::Hard, price.ValueNum);
            } else if (price.Type == CurrencyType::Ads) {
                // One video at a time; the purchase completes when it has been watched.
                affordable = !_adNetwork.ShowingRewarded();
            }
            if (affordable) {
                shop.Purchase(item, [this] { ++_purchases; });
            }
        }
    }
}

}  // namespace hb
