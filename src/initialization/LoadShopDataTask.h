#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step 3: reads the text resource "Shop" into `ServiceHolder::ShopData()`.
/// A missing or unreadable document, or one whose references do not hold against the balance
/// loaded before (ShopValidator), throws DataError naming the file, which stops the chain.
class LoadShopDataTask : public IInitTask {
public:
    static constexpr const char* ResourceName = "Shop";

    void Start() override;
};

}  // namespace hb
