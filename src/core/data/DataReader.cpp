/*
 * Forwards loading and saving of the player state to one StateStorage shared by the whole program.
 * SetStore must run before the first load or save, and again after Reset; otherwise Storage throws
 * std::logic_error.
 */
#include "core/data/DataReader.h"

#include <stdexcept>

namespace hb {

std::shared_ptr<PlayerState> DataReader::LoadStateFormPrefs(const BalanceData& balanceData) {
    return LoadState(balanceData).state;
}

LoadResult DataReader::LoadState(const BalanceData& balanceData) { return Storage().Load(balanceData); }

void DataReader::SaveStateToPrefs(const PlayerState& state) { Storage().Save(state); }

void DataReader::SetStore(IPreferencesStore& store, StateStorage::Clock nowMs) {
    Current() = std::make_unique<StateStorage>(store, std::move(nowMs));
}

void DataReader::Reset() { Current().reset(); }

StateStorage& DataReader::Storage() {
    if (!Current()) {
        throw std::logic_error("DataReader has no preferences store: call DataReader::SetStore first");
    }
    return *Current();
}

// Returned by reference so that SetStore and Reset can replace or empty the one static pointer.
std::unique_ptr<StateStorage>& DataReader::Current() {
    static std::unique_ptr<StateStorage> storage;
    return storage;
}

}  // namespace hb
