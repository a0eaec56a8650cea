#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step 2: the stored player state (or a new one) into `ServiceHolder::State()`,
/// read from the holder's preferences store with the balance loaded before. A stored save
/// that cannot be read is kept under `ServiceHolder::StateBackupKey()` and a new state begins.
class LoadStateTask : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
