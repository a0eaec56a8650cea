/*
 * Sells the genie boost through the shop and follows when it ends. Construction looks up the shop
 * item and the boost, and throws if either is incomplete. After that, events of the boosts module
 * refresh the observable end time, and Apply buys only when BlockedReason finds nothing in the
 * way.
 */
#include "ui/GenieDialogModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/data/CurrencyType.h"
#include "core/log/Logger.h"
#include "localization/LocalizationKeys.h"
#include "statistic/AllStats.h"
#include "ui/SimpleGuiManager.h"

namespace hb {
namespace {

// Category and item are both checked first, so a missing one is reported by name in the exception.
const ShopCategoryItem& GenieItemOf(const ShopData& shopData) {
    const auto category = shopData.Categories.find(GenieDialogModel::GenieCategory);
    if (category == shopData.Categories.end() ||
        !category->second.Items.contains(GenieDialogModel::GenieItem)) {
        throw std::out_of_range(std::string("The shop data has no item \"") + GenieDialogModel::GenieItem +
                                "\" in category \"" + GenieDialogModel::GenieCategory + "\"");
    }
    return category->second.Items.at(GenieDialogModel::GenieItem);
}

const BoostBalanceData& GenieBoostOf(const BalanceData& balance) {
    const auto boost = balance.Boosts.find(GenieDialogModel::GenieId);
    // Duration and RateMultiplier are checked here because the constructor dereferences the one
    // and reads the first entry of the other unchecked.
    if (boost == balance.Boosts.end() || !boost->second.Duration || boost->second.RateMultiplier.empty()) {
        throw std::out_of_range(std::string("The balance has no boost \"") + GenieDialogModel::GenieId +
                                "\" with a Duration and a RateMultiplier");
    }
    return boost->second;
}

}  // namespace

GenieDialogModel::GenieDialogModel(IShopModule& shop, IBoostsModule& boosts, SimpleGuiManager& gui,
                                   const ShopData& shopData, const BalanceData& balance,
                                   IAdsService& adsService)
    : _shop(shop), _boosts(boosts), _gui(gui), _adsService(adsService), _item(GenieItemOf(shopData)) {
    const BoostBalanceData& genie = GenieBoostOf(balance);
    _boostEficient = genie.RateMultiplier.begin()->second;
    // The balance gives seconds and the model keeps milliseconds: a Duration of 60 becomes 60000.
    _genieDuration = *genie.Duration * 1000;
    // Applying and removing are announced for every boost; only the genie's own id leads to a
    // refresh.
    const auto ifGenie = [this](const BoostId& boostId) {
        if (boostId.Value() == GenieId) {
            RefreshEndTime();
        }
    };
    _subscriptions.push_back(_boosts.BoostApplyed.Subscribe(
        [ifGenie](const BoostId& boostId, std::optional<double>) { ifGenie(boostId); }));
    _subscriptions.push_back(_boosts.BoostRemoved.Subscribe(ifGenie));
    _subscriptions.push_back(_boosts.OnReset.Subscribe([this] { RefreshEndTime(); }));
    // A boost already running at construction raises no event here, so its end time is read once
    // directly.
    RefreshEndTime();
}

// The end time is read anew from the module on each event, so applying, removing and resetting
// share this one path.
void GenieDialogModel::RefreshEndTime() { _genieEndTime.Set(_boosts.GetEndTime(BoostId(GenieId))); }

std::optional<std::string> GenieDialogModel::BlockedReason() const {
    // The shop's refusal is tested first, so it is the reason given when no video is ready either.
    if (!_shop.CanPurchase(ShopItemId(_item.Id))) {
        return LocalizationKeys::GenieResting;
    }
    // The shop only logs a video that is not ready, and the offer would close unpaid.
    const bool adPriced = _item.Price && _item.Price->Type == CurrencyType::Ads;
    // The price's ValueStr is passed as the ad placement. An item with another price, or none,
    // skips this test.
    if (adPriced && !_adsService.CanShowAd(AdType::RewardedVideo, _item.Price->ValueStr)) {
        return LocalizationKeys::GenieNoVideo;
    }
    return std::nullopt;
}

void GenieDialogModel::Apply(std::function<void()> onApply) {
    if (const std::optional<std::string> reason = BlockedReason()) {
        Logger::Info("[Genie] Not summoned (" + *reason + "): the offer stays open");
        return;
    }
    // `onApply` is handed over to the shop, so closing the dialog and reporting do not wait for
    // it.
    _shop.Purchase(_item, std::move(onApply));
    _gui.Close<GenieDialogModel>();
    AllStats::ReportGenieConfirm();
}

void GenieDialogModel::Close() { _gui.Close<GenieDialogModel>(); }

}  // namespace hb
