#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/JsonReader.h"
#include "core/data/JsonWriter.h"
#include "core/data/LoadResult.h"
#include "core/data/StateStorage.h"

namespace hb {

/// The JSON reader and writer of the game: the balance and shop documents and the save.
/// Static; the save half works over the preferences store given to SetStore.
class DataReader {
public:
    /// Key of the save document in the preferences store.
    static constexpr const char* STATE_KEY = "PlayerStateData";

    /// `obj` as compact JSON: records with "$type" first, doubles round-trip, NaN and
    /// infinities as null.
    template <class T>
    static std::string GetData(const T& obj) {
        JsonTextBuffer text;
        JsonWriter(text).Write(obj);
        return std::string(text.GetString(), text.GetSize());
    }

    /// `data` read as a T. Throws DataError naming `sourceName` and the line and column or the
    /// field path. Read a std::optional<...> to accept a null document.
    template <class T>
    static T GetObject(std::string_view data, std::string_view sourceName) {
        T result{};
        JsonReader(sourceName).ReadDocument(data, result);
        return result;
    }

    /// Whether the id-keyed list converter for ids of kind IdT accepts T.
    template <class IdT, class T>
    static constexpr bool CanConvert() {
        return IdDictionaryReader<IdT>::template CanConvert<T>();
    }

    /// The stored state, or a new one when nothing is stored yet or the stored text cannot be
    /// read (see LoadState).
    static std::shared_ptr<PlayerState> LoadStateFormPrefs(const BalanceData& balanceData);
    /// As LoadStateFormPrefs, telling the caller whether the stored save was set aside.
    static LoadResult LoadState(const BalanceData& balanceData);
    static void SaveStateToPrefs(const PlayerState& state);

    /// The store the save lives in; kept by reference until Reset or the next SetStore.
    static void SetStore(IPreferencesStore& store, StateStorage::Clock nowMs = StateStorage::SystemNowMs);
    /// Forgets the store (tests).
    static void Reset();

private:
    static StateStorage& Storage();
    static std::unique_ptr<StateStorage>& Current();
};

}  // namespace hb
