#pragma once

#include <string_view>

namespace hb {

/// Currency names as they stand in the documents and the wallet.
struct CurrencyType {
    static constexpr const char* Soft = "Soft";          // hearts, earned by generators
    static constexpr const char* Hard = "Hard";          // diamonds
    static constexpr const char* Prestige = "Prestige";  // flowers, paid by the prestige reset
    static constexpr const char* Ads = "Ads";            // price kind: watch a rewarded video

    /// Whether the wallet holds amounts of `type`: Soft, Hard and Prestige.
    static bool InWallet(std::string_view type) { return type == Soft || type == Hard || type == Prestige; }
};

}  // namespace hb
