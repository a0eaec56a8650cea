#pragma once

#include <map>

#include "core/data/IPreferencesStore.h"

namespace hb::testing {

/// In-memory preferences store.
class MemoryPreferencesStore final : public IPreferencesStore {
public:
    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = entries_.find(key);
        return found == entries_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool Has(const std::string& key) const override { return entries_.count(key) > 0; }
    void Set(const std::string& key, const std::string& value) override { entries_[key] = value; }
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) override {
        for (const auto& [key, value] : entries) {
            entries_[key] = value;
        }
    }

    const std::map<std::string, std::string>& Entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace hb::testing
