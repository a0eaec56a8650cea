#include "initialization/LoadStateTask.h"

#include <stdexcept>

#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"

namespace hb {

void LoadStateTask::Start() {
    if (!ServiceHolder::Balance()) {
        throw std::logic_error("LoadStateTask needs the balance: load it first");
    }
    if (!ServiceHolder::Preferences()) {
        throw std::logic_error(
            "No preferences store: set ServiceHolder::Preferences() before the start-up chain");
    }
    // The save lives in the holder's store from now on; backup keys carry the game clock's stamp.
    DataReader::SetStore(*ServiceHolder::Preferences(), [] { return ServiceHolder::Time()->Now(); });
    LoadResult loaded = DataReader::LoadState(*ServiceHolder::Balance());
    ServiceHolder::State() = loaded.state;
    ServiceHolder::StateBackupKey() = loaded.backupKey;
    ServiceHolder::StateRestoredFrom() = loaded.restoredFrom;
    Complete();
}

}  // namespace hb
