/*
 * Reads the shop document, validates it against the balance already in the holder and publishes it
 * only when that succeeds. The balance is tested first because it is dereferenced for the
 * validator.
 */
#include "initialization/LoadShopDataTask.h"

#include <memory>
#include <stdexcept>

#include "initialization/ResourceDocument.h"
#include "services/shop/ShopValidator.h"

namespace hb {

void LoadShopDataTask::Start() {
    if (!ServiceHolder::Balance()) {
        throw std::logic_error("LoadShopDataTask needs the balance: load it first");
    }
    auto shop = std::make_shared<const ShopData>(ReadResourceDocument<ShopData>(ResourceName));
    ShopValidator(*shop, *ServiceHolder::Balance()).Check().ThrowIfAny(ResourceFileName(ResourceName));
    ServiceHolder::ShopData() = std::move(shop);
    Complete();
}

}  // namespace hb
