#include "core/data/StateStorage.h"

#include <chrono>
#include <cmath>

#include "core/data/DataReader.h"
#include "core/data/StateReader.h"
#include "core/log/Logger.h"

namespace hb {

StateStorage::StateStorage(IPreferencesStore& store, Clock nowMs) : store_(store), nowMs_(std::move(nowMs)) {}

LoadResult StateStorage::Load(const BalanceData& balanceData) {
    const std::optional<std::string> text = store_.Get(DataReader::STATE_KEY);
    LoadResult result;
    if (!text) {
        result.state = PlayerState::CreateNew(balanceData, 0, 0, 0);  // the first save writes it
        return result;
    }
    Logger::Info("[Data] Stored state: " + *text);
    try {
        result.state = Read(*text, balanceData);
        return result;
    } catch (const DataError& error) {
        const std::string backupKey = KeepUnreadable(*text);
        const std::string message = "The stored state could not be read (" + std::string(error.what()) +
                                    "); it is kept under " + backupKey + " and the game starts anew";
        Logger::Error("[Data] " + message);
        return {PlayerState::CreateNew(balanceData, 0, 0, 0), true, message, backupKey};
    }
}

void StateStorage::Save(const PlayerState& state) {
    store_.Set(DataReader::STATE_KEY, DataReader::GetData(state));
}

double StateStorage::SystemNowMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::shared_ptr<PlayerState> StateStorage::Read(const std::string& text,
                                                const BalanceData& balanceData) const {
    StateReader::Result read = StateReader::Read(text, DataReader::STATE_KEY, balanceData, nowMs_());
    for (const std::string& placeId : read.addedPlaces) {
        Logger::Info("[Data] The stored state had no record of " + placeId + "; a new one was added");
    }
    if (!read.corrections.empty()) {
        std::string fields;
        for (const StateCorrection& correction : read.corrections) {
            fields += (fields.empty() ? "" : "; ") + correction.text;
        }
        Logger::Warning("[Data] The stored state had values that cannot be played: " + fields);
    }
    return read.state;
}

std::string StateStorage::KeepUnreadable(const std::string& text) {
    const std::string stamped = std::string(DataReader::STATE_KEY) + ".unreadable." +
                                std::to_string(static_cast<long long>(std::floor(nowMs_())));
    std::string key = stamped;
    for (int copy = 2; store_.Has(key); ++copy) {
        key = stamped + "." + std::to_string(copy);
    }
    store_.Set(key, text);
    return key;
}

}  // namespace hb
