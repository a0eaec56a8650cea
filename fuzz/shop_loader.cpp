// The shop loader on any text against the shipped balance: it reads and passes its check, or
// stops with a DataError; a shop that passes plays through.
#include "FuzzSupport.h"
#include "PlayThrough.h"
#include "services/shop/ShopValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hb;
    fuzz::SilenceLog();
    const std::optional<ShopData> shop = fuzz::Read<ShopData>(data, size, "Shop.json");
    const BalanceData& balance = fuzz::Shipped<BalanceData>("Balance");
    if (shop && ShopValidator(*shop, balance).Check().List().empty()) {
        fuzz::PlayThrough(balance, *shop).Run();
    }
    return 0;
}
