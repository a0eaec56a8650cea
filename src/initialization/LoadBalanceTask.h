#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step 1: reads the text resource "Balance" into `ServiceHolder::Balance()`.
/// A missing or unreadable document, or one whose references do not hold (BalanceValidator),
/// throws DataError naming the file, which stops the chain.
class LoadBalanceTask : public IInitTask {
public:
    static constexpr const char* ResourceName = "Balance";

    void Start() override;
};

}  // namespace hb
