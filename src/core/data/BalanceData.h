#pragma once

#include <optional>

#include "core/data/AdsBalance.h"
#include "core/data/BoostBalanceData.h"
#include "core/data/CommonBalanceData.h"
#include "core/data/OrderedMap.h"
#include "core/data/PlaceBalanceData.h"
#include "core/data/SpeedupBalanceData.h"
#include "core/data/TutorialStep.h"

namespace hb {

/// Root of the balance document. Read once at start-up, never changed.
/// Place order matters: the third place is the accelerator.
struct BalanceData {
    static constexpr const char* TypeName = "Core.Data.BalanceData, Core";

    OrderedMap<PlaceBalanceData> Places;
    OrderedMap<BoostBalanceData> Boosts;
    OrderedMap<SpeedupBalanceData> Speedups;
    OrderedMap<TutorialStep> Tutorial;
    CommonBalanceData Common;
    AdsBalance Ads;

    template <class V>
    void VisitFields(V& v) {
        v("Places", Places);
        v("Boosts", Boosts);
        v("Speedups", Speedups);
        v("Tutorial", Tutorial);
        v("Common", Common);
        v("Ads", Ads);
    }
};

}  // namespace hb
