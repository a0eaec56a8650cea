#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/CurrencyData.h"
#include "core/data/GeneratorData.h"
#include "core/data/OrderedMap.h"
#include "core/data/SettingsData.h"
#include "core/data/ShopData.h"

namespace hb {

/// The one mutable record of a player's progress; the save document. Held by shared_ptr:
/// a prestige copy shares its balances map and settings record with the old state.
/// Field order is the member order of the save document.
struct PlayerState {
    static constexpr const char* TypeName = "Core.Data.PlayerState, Core";

    double Exp = 0;  // carried, not read
    CurrencyData Currency;
    OrderedMap<double> BoostStartTime;        // boost id -> time stamp a running timed boost began
    OrderedMap<GeneratorData> Generators;     // place id -> generator, in balance place order
    OrderedMap<double> PruchasedItems;        // item id -> stamp of the last (or day window's first) purchase
    OrderedMap<int> PurchaseCounts;           // item id -> purchases in the current day window
    OrderedMap<int> BoostsAmount;             // boost id -> grants of a permanent boost
    std::optional<std::string> TutorialStep;  // step to resume at
    bool TutorialComplete = false;
    bool AdsDisabled = false;
    bool AcceleratorOpened = false;  // the third place was built once
    int RebornCounter = 0;
    double LastIngameTime = 0;  // stamp of the last doubled-income check
    std::shared_ptr<SettingsData> Settings = std::make_shared<SettingsData>();

    /// A new player's state: one unbuilt generator per balance place.
    static std::shared_ptr<PlayerState> CreateNew(const BalanceData& balanceData, double prestigeCount,
                                                  double hardCount, double exp);
    /// What survives a prestige reset: shares the balances map and the settings with `state`.
    static std::shared_ptr<PlayerState> CopyNew(const PlayerState& state, const BalanceData& balanceData,
                                                const ShopData& shopData, double newPrestige);

    void CheckMigrations(const BalanceData& balanceData);
    /// Spreads an old total level over the skills, each up to its cap.
    void CheckGeneratorLevelMigration(const BalanceData& balanceData);
    /// Opens the accelerator when a place from the third on is built.
    void CheckAcceleratorMigration(const BalanceData& balanceData);
    /// Orders the generator records as the balance's places, adding a new record for each place
    /// the state lacks (a balance that gained places); records of other places stay after them.
    /// Returns the ids of the added places.
    std::vector<std::string> AddMissingGenerators(const BalanceData& balanceData);

    template <class V>
    void VisitFields(V& v) {
        v("Exp", Exp);
        v("Currency", Currency);
        v("BoostStartTime", BoostStartTime);
        v("Generators", Generators);
        v("PruchasedItems", PruchasedItems);
        v("PurchaseCounts", PurchaseCounts);
        v("BoostsAmount", BoostsAmount);
        v("TutorialStep", TutorialStep);
        v("TutorialComplete", TutorialComplete);
        v("AdsDisabled", AdsDisabled);
        v("AcceleratorOpened", AcceleratorOpened);
        v("RebornCounter", RebornCounter);
        v("LastIngameTime", LastIngameTime);
        v("Settings", *Settings);
    }
};

}  // namespace hb
