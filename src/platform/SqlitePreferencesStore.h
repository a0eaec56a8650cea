#pragma once

#include <filesystem>
#include <memory>

#include "core/data/IPreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hb {

/// Preferences in one SQLite key/value table (WAL journal). Each write is one transaction and
/// every statement binds its values; no SQL is built from keys or values.
/// Errors throw std::runtime_error naming the file and SQLite's message.
class SqlitePreferencesStore final : public IPreferencesStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    /// Opens or creates the file.
    explicit SqlitePreferencesStore(const std::filesystem::path& file);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    /// The store `FileName` inside `dataDirectory`, creating the directory when needed.
    static std::unique_ptr<SqlitePreferencesStore> OpenInDirectory(
        const std::filesystem::path& dataDirectory);

    std::optional<std::string> Get(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) override;

private:
    void Close();
    void Execute(const char* sql) const;
    sqlite3_stmt* Prepare(const char* sql) const;
    /// Runs one statement that returns no rows, then resets it.
    void Step(sqlite3_stmt* statement) const;
    void Put(const std::string& key, const std::string& value);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace hb
