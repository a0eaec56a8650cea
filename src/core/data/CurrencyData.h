#pragma once

#include <memory>

#include "core/data/OrderedMap.h"

namespace hb {

/// The wallet's stored balances and the totals received in this run.
struct CurrencyData {
    static constexpr const char* TypeName = "Core.Data.CurrencyData, Core";

    /// Shared: a prestige copy keeps the same balances map, so holders of the old state see
    /// the new balances.
    std::shared_ptr<OrderedMap<double>> Currencies = std::make_shared<OrderedMap<double>>(ZeroBalances());
    OrderedMap<double> TotalEarned = ZeroBalances();

    static OrderedMap<double> ZeroBalances() { return {{"Soft", 0.0}, {"Hard", 0.0}, {"Prestige", 0.0}}; }

    template <class V>
    void VisitFields(V& v) {
        v("Currencies", *Currencies);
        v("TotalEarned", TotalEarned);
    }
};

}  // namespace hb
