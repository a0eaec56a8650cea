#pragma once

#include <optional>
#include <string>

#include "core/data/Currency.h"

namespace hb {

/// What a purchase or event grants; any combination.
struct Reward {
    static constexpr const char* TypeName = "Core.Data.Reward, Core";

    std::string BoostId;      // may be empty
    std::string SpeedupId;    // may be empty
    bool DisableAds = false;  // switches interstitials off for good
    std::optional<hb::Currency> Currency;

    template <class V>
    void VisitFields(V& v) {
        v("BoostId", BoostId);
        v("SpeedupId", SpeedupId);
        v("DisableAds", DisableAds);
        v("Currency", Currency);
    }
};

}  // namespace hb
