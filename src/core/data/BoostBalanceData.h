#pragma once

#include <optional>
#include <string>

#include "core/data/OrderedMap.h"

namespace hb {

/// A boost: factors per place, automation, prestige bonus; timed when it has a duration.
struct BoostBalanceData {
    static constexpr const char* TypeName = "Core.Data.BoostBalanceData, Core";

    OrderedMap<double> RateMultiplier;  // income factor per place
    OrderedMap<double> TimeMultiplier;  // speed factor per place
    OrderedMap<bool> Automation;        // every listed place is automated; the value is not read
    std::optional<double> Duration;     // seconds; none: a permanent boost
    std::optional<double> PrestigeMul;  // added to the prestige bonus while in force
    bool NotifyEnd = false;             // book a push reminder for the end
    std::string NotificationsMessage;   // text key of that reminder

    template <class V>
    void VisitFields(V& v) {
        v("RateMultiplier", RateMultiplier);
        v("TimeMultiplier", TimeMultiplier);
        v("Automation", Automation);
        v("Duration", Duration);
        v("PrestigeMul", PrestigeMul);
        v("NotifyEnd", NotifyEnd);
        v("NotificationsMessage", NotificationsMessage);
    }
};

}  // namespace hb
