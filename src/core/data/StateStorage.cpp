/*
 * Moves the player state between memory and the preferences store. Load tries the stored text,
 * then the backups, then a new state, going on to the next source when reading throws DataError.
 * Save and Replace both end in Write, which puts the new text and the backup of the old one into a
 * single change. The member saved_ links loading and saving: it holds the text that a later Save
 * may keep as a backup.
 */
#include "core/data/StateStorage.h"

#include <chrono>
#include <cmath>

#include "core/data/DataReader.h"
#include "core/data/StateReader.h"
#include "core/log/Logger.h"

namespace hb {

StateStorage::StateStorage(IPreferencesStore& store, Clock nowMs)
    : store_(store), nowMs_(std::move(nowMs)), backups_(store) {}

LoadResult StateStorage::Load(const BalanceData& balanceData) {
    const std::optional<std::string> text = store_.Get(DataReader::STATE_KEY);
    LoadResult result;
    if (!text) {
        result.state = PlayerState::CreateNew(balanceData, 0, 0, 0);  // the first save writes it
        return result;
    }
    Logger::Info("[Data] Stored state: " + *text);
    try {
        result.state = Read(*text, DataReader::STATE_KEY, balanceData);
        // Set only after a good read, so a text that failed to read does not enter the backups
        // through Save.
        saved_ = text;
        return result;
    } catch (const DataError& error) {
        result.recoveredFromError = true;
        // Copied before the backups are tried, because the next save overwrites the text under
        // STATE_KEY.
        result.backupKey = KeepUnreadable(*text);
        result.message = "The stored state could not be read (" + std::string(error.what()) +
                         "); it is kept under " + result.backupKey;
    }
    for (const std::string& key : backups_.NewestFirst()) {
        try {
            result.state = Read(store_.Get(key).value_or(""), key, balanceData);
            result.restoredFrom = key;
            result.message += " and the game goes on from the backup " + key;
            Logger::Error("[Data] " + result.message);
            return result;
        } catch (const DataError& error) {
            Logger::Warning("[Data] The backup " + key + " could not be read either (" + error.what() + ")");
        }
    }
    result.state = PlayerState::CreateNew(balanceData, 0, 0, 0);
    result.message += " and the game starts anew";
    Logger::Error("[Data] " + result.message);
    return result;
}

void StateStorage::Save(const PlayerState& state) { Write(DataReader::GetData(state), saved_); }

// Takes the old text from the store and not from saved_, so it is backed up even when this object
// never read or wrote it.
bool StateStorage::Replace(const std::string& text) { return Write(text, store_.Get(DataReader::STATE_KEY)); }

bool StateStorage::Write(std::string text, const std::optional<std::string>& replaced) {
    PreferencesChange change;
    // An unchanged text is still written but takes no slot; otherwise repeated equal saves would
    // push older backups out.
    const bool keep = replaced && *replaced != text;
    if (keep) {
        backups_.Keep(change, *replaced, nowMs_());
    }
    change.set.emplace_back(DataReader::STATE_KEY, text);
    store_.Apply(change);
    // The backup layout and saved_ move on only after Apply has returned; if it throws, both stay
    // as they were. In Save the parameter replaced refers to saved_ itself, so assigning saved_
    // before Keep would spoil the backup.
    if (keep) {
        backups_.Kept();
    }
    saved_ = std::move(text);
    return keep;
}

double StateStorage::SystemNowMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::shared_ptr<PlayerState> StateStorage::Read(const std::string& text, const std::string& key,
                                                const BalanceData& balanceData) const {
    StateReader::Result read = StateReader::Read(text, key, balanceData, nowMs_());
    for (const std::string& placeId : read.addedPlaces) {
        Logger::Info("[Data] " + key + " had no record of " + placeId + "; a new one was added");
    }
    if (!read.corrections.empty()) {
        std::string fields;
        for (const StateCorrection& correction : read.corrections) {
            fields += (fields.empty() ? "" : "; ") + correction.Text();
        }
        Logger::Warning("[Data] " + key + " had values that cannot be played: " + fields);
    }
    return read.state;
}

std::string StateStorage::KeepUnreadable(const std::string& text) {
    const std::string stamped = std::string(DataReader::STATE_KEY) + ".unreadable." +
                                std::to_string(static_cast<long long>(std::floor(nowMs_())));
    std::string key = stamped;
    // Texts kept in the same millisecond share the stamp; the second gets ".2" at the end, the
    // third ".3".
    for (int copy = 2; store_.Has(key); ++copy) {
        key = stamped + "." + std::to_string(copy);
    }
    store_.Set(key, text);
    return key;
}

}  // namespace hb
