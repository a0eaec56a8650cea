#pragma once

#include <string>

namespace hb {

/// One place of the row: what building it costs and what its generator yields.
struct PlaceBalanceData {
    static constexpr const char* TypeName = "Core.Data.PlaceBalanceData, Core";

    std::string Name;         // text key
    std::string Description;  // text key
    double Price = 0;         // build price, soft currency
    double FirstUpgradeCost = 0;
    double IncomeAmount = 0;  // base batch
    double IncomeTime = 0;    // base cycle, seconds
    double UpgradeRate = 0;
    double IncomeFactor = 0;
    std::string Icon;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Price", Price);
        v("FirstUpgradeCost", FirstUpgradeCost);
        v("IncomeAmount", IncomeAmount);
        v("IncomeTime", IncomeTime);
        v("UpgradeRate", UpgradeRate);
        v("IncomeFactor", IncomeFactor);
        v("Icon", Icon);
    }
};

}  // namespace hb
