#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step 2: the stored player state (or a new one) into `ServiceHolder::State()`,
/// read from the holder's preferences store with the balance loaded before. A stored save
/// that cannot be read is kept under `ServiceHolder::StateBackupKey()` and the game goes on
/// from the newest backup that reads (`ServiceHolder::StateRestoredFrom()`) or a new state.
class LoadStateTask : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
