#pragma once

#include <optional>
#include <string>

#include "core/data/Currency.h"

namespace hb {

/// What completes a tutorial step; whichever fields are set are watched.
struct Trigger {
    static constexpr const char* TypeName = "Core.Data.Trigger, Core";

    std::string PlaceTaken;                   // that place gets built
    std::optional<Currency> CurrencyReached;  // the wallet reaches the amount
    std::string ButtonClicked;                // the element with this marker id is pressed

    template <class V>
    void VisitFields(V& v) {
        v("PlaceTaken", PlaceTaken);
        v("CurrencyReached", CurrencyReached);
        v("ButtonClicked", ButtonClicked);
    }
};

}  // namespace hb
