// The balance loader on any text: it reads and passes its check, or stops with a DataError.
// A balance that passes plays through (with the shipped shop when that holds against it), and
// a new game's save reads back.
#include "FuzzSupport.h"
#include "PlayThrough.h"
#include "services/logic/BalanceValidator.h"
#include "services/logic/Generator.h"
#include "services/shop/ShopValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hb;
    fuzz::SilenceLog();
    const std::optional<BalanceData> read = fuzz::Read<BalanceData>(data, size, "Balance.json");
    if (!read || !BalanceValidator(*read).Check().List().empty()) {
        return 0;
    }
    const BalanceData& balance = *read;
    ShopData shop = fuzz::Shipped<ShopData>("Shop");
    if (!ShopValidator(shop, balance).Check().List().empty()) {
        shop = ShopData{};
        shop.Rewards[Generator::newGeneratorReward] = {};
    }
    fuzz::PlayThrough(balance, shop).Run();
    const auto state = PlayerState::CreateNew(balance, 0, 0, 0);
    try {
        DataReader::GetObject<PlayerState>(DataReader::GetData(*state), DataReader::STATE_KEY);
    } catch (const DataError& error) {
        fuzz::Fail(std::string("a new game's save does not read back: ") + error.what());
    }
    return 0;
}
