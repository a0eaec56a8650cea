#pragma once

#include <string>

namespace hb {

/// An amount of one currency.
struct Currency {
    static constexpr const char* TypeName = "Core.Data.Currency, Core";

    std::string Type;      // a CurrencyType name
    double ValueNum = 0;   // the amount
    std::string ValueStr;  // ad-priced shop items: the advertising placement

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("ValueNum", ValueNum);
        v("ValueStr", ValueStr);
    }
};

}  // namespace hb
