#pragma once

#include <stdexcept>
#include <string>

#include "support/MemoryPreferencesStore.h"

namespace hb::testing {

/// In-memory preferences whose writes fail, changing nothing, while `failure` is not empty,
/// as a full disk or a read-only directory would make them fail.
class FailingPreferencesStore final : public IPreferencesStore {
public:
    std::optional<std::string> Get(const std::string& key) const override { return memory.Get(key); }
    bool Has(const std::string& key) const override { return memory.Has(key); }
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override {
        return memory.KeysStartingWith(prefix);
    }
    void Set(const std::string& key, const std::string& value) override { Apply({{{key, value}}, {}}); }
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) override {
        Apply({entries, {}});
    }
    void Apply(const PreferencesChange& change) override {
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        memory.Apply(change);
    }

    /// The message of the error every write throws; empty: writes succeed.
    std::string failure;
    testing::MemoryPreferencesStore memory;
};

}  // namespace hb::testing
