/*
 * Keeps preferences in a sorted map, so code written against IPreferencesStore can run without
 * touching a disk. Batches pass through Apply, while a single Set goes straight to the map. The
 * contents live exactly as long as the object.
 */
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
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override {
        std::vector<std::string> keys;
        // Keys that share a prefix are adjacent in the sorted map, so the walk starts at the first
        // key not below the prefix and stops at the first one without it. An empty prefix returns
        // every key.
        for (auto entry = entries_.lower_bound(prefix);
             entry != entries_.end() && entry->first.compare(0, prefix.size(), prefix) == 0; ++entry) {
            keys.push_back(entry->first);
        }
        return keys;
    }
    void Set(const std::string& key, const std::string& value) override { entries_[key] = value; }
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) override {
        Apply({entries, {}});
    }
    void Apply(const PreferencesChange& change) override {
        for (const auto& [key, value] : change.set) {
            entries_[key] = value;
        }
        // Removals come after the writes, so a key in both lists ends up absent.
        for (const std::string& key : change.remove) {
            entries_.erase(key);
        }
    }

    const std::map<std::string, std::string>& Entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace hb::testing
