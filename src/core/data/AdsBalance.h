/*
 * Carries the advertising settings of the balance, passed to a visitor under their document names.
 */
#pragma once

namespace hb {

struct AdsBalance {
    static constexpr const char* TypeName = "Core.Data.AdsBalance, Core";

    double ShowCooldown = 0;  // seconds between interstitials

    template <class V>
    void VisitFields(V& v) {
        v("ShowCooldown", ShowCooldown);
    }
};

}  // namespace hb
