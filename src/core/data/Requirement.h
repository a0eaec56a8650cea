#pragma once

#include <string>

namespace hb {

/// Condition on the player state: the named place has a built generator. Empty: always met.
struct Requirement {
    static constexpr const char* TypeName = "Core.Data.Requirement, Core";

    std::string PlaceTaken;

    template <class V>
    void VisitFields(V& v) {
        v("PlaceTaken", PlaceTaken);
    }
};

}  // namespace hb
