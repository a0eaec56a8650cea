#include "initialization/LoadShopDataTask.h"

#include <memory>

#include "initialization/ResourceDocument.h"

namespace hb {

void LoadShopDataTask::Start() {
    ServiceHolder::ShopData() =
        std::make_shared<const ShopData>(ReadResourceDocument<ShopData>(ResourceName));
    Complete();
}

}  // namespace hb
