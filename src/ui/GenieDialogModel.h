#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/ShopCategoryItem.h"
#include "core/data/ShopData.h"
#include "core/reactive/Observable.h"
#include "core/reactive/Subscription.h"
#include "services/ads/IAdsService.h"
#include "services/logic/IBoostsModule.h"
#include "services/shop/IShopModule.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the genie dialog: buys the genie shop item, which plays a rewarded video and
/// grants the timed genie boost. The balance must hold the boost "Genie" with a duration and an
/// income factor, the shop data the item "genie" of category "special". Its collaborators must
/// outlive it.
class GenieDialogModel : public IViewModel {
public:
    static constexpr const char* GenieId = "Genie";
    static constexpr const char* GenieCategory = "special";
    static constexpr const char* GenieItem = "genie";

    /// Throws std::out_of_range naming what the balance or the shop data lacks.
    GenieDialogModel(IShopModule& shop, IBoostsModule& boosts, SimpleGuiManager& gui,
                     const ShopData& shopData, const BalanceData& balance, IAdsService& adsService);

    /// The genie boost's income factor (its first place's).
    double BoostEficient() const { return _boostEficient; }
    /// How long the genie boost lasts, in milliseconds.
    double GenieDuration() const { return _genieDuration; }
    /// End of the running genie boost (ms stamp); none while it does not run.
    Observable<std::optional<double>>& GenieEndTime() { return _genieEndTime; }

    bool CanApply() { return _adsService.RewardedReady(); }
    /// What keeps the genie away now, as a text key: the shop refuses the item (bought a short
    /// while ago, or its place is not built in this run), or no video is ready. None when the
    /// genie can be summoned.
    std::optional<std::string> BlockedReason() const;
    /// Buys the genie item (`onApply` runs once the video has paid out), closes the dialog and
    /// reports the confirmation. While BlockedReason holds, the dialog stays open and nothing is
    /// bought or reported.
    void Apply(std::function<void()> onApply);
    void Close();

private:
    void RefreshEndTime();

    IShopModule& _shop;
    IBoostsModule& _boosts;
    SimpleGuiManager& _gui;
    IAdsService& _adsService;
    ShopCategoryItem _item;
    double _boostEficient = 0;
    double _genieDuration = 0;
    Observable<std::optional<double>> _genieEndTime;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
