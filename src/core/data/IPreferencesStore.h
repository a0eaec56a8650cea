#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hb {

/// Persistent string key -> string value store (the save lives here). Every write is one
/// transaction: after a crash the store holds either all of it or none of it.
class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    /// All entries in one transaction.
    virtual void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
};

}  // namespace hb
