#pragma once

#include "core/data/OrderedMap.h"

namespace hb {

/// Production skipped at once: seconds per place.
struct SpeedupBalanceData {
    static constexpr const char* TypeName = "Core.Data.SpeedupBalanceData, Core";

    OrderedMap<double> SpeedupTime;

    template <class V>
    void VisitFields(V& v) {
        v("SpeedupTime", SpeedupTime);
    }
};

}  // namespace hb
