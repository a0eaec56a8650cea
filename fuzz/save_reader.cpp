// The save reader on any stored text: the text is read into a state or kept as unreadable, and
// a state read saves as text that reads back and then saves unchanged.
#include "FuzzSupport.h"
#include "core/data/StateStorage.h"
#include "support/MemoryPreferencesStore.h"

namespace hb::fuzz {
namespace {

/// Loads what `store` holds and saves it again; returns the text saved.
std::string LoadAndSave(testing::MemoryPreferencesStore& store, const std::string& what) {
    StateStorage storage(store, [] { return 0.0; });
    const LoadResult loaded = storage.Load(Shipped<BalanceData>("Balance"));
    if (loaded.recoveredFromError) {
        Fail(what + " does not read back: " + loaded.message);
    }
    storage.Save(*loaded.state);
    return store.Get(DataReader::STATE_KEY).value();
}

}  // namespace
}  // namespace hb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hb;
    fuzz::SilenceLog();
    const std::string text(fuzz::Text(data, size));
    testing::MemoryPreferencesStore store;
    store.Set(DataReader::STATE_KEY, text);
    StateStorage storage(store, [] { return 0.0; });
    const LoadResult loaded = storage.Load(fuzz::Shipped<BalanceData>("Balance"));
    if (loaded.recoveredFromError) {
        if (store.Get(loaded.backupKey) != text) {
            fuzz::Fail("an unreadable save is not kept under " + loaded.backupKey);
        }
        return 0;
    }
    storage.Save(*loaded.state);
    const std::string saved = fuzz::LoadAndSave(store, "a written save");
    if (fuzz::LoadAndSave(store, "a save written twice") != saved) {
        fuzz::Fail("a save changes when read and written again:\n" + saved);
    }
    return 0;
}
