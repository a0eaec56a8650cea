#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hb {

/// Entries to set and keys to remove, applied together.
struct PreferencesChange {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> remove;
};

/// Persistent string key -> string value store (the save lives here). Every write is one
/// transaction: after a crash the store holds either all of it or none of it.
class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    /// The keys that begin with `prefix`, in ascending byte order.
    virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    /// All entries in one transaction.
    virtual void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
    /// The whole change in one transaction; removing an absent key does nothing.
    virtual void Apply(const PreferencesChange& change) = 0;
};

}  // namespace hb
