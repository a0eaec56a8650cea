#pragma once

#include <filesystem>
#include <memory>

#include "core/data/IPreferencesStore.h"
#include "platform/InstanceLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hb {

/// Preferences in one SQLite key/value table (WAL journal). Each write is one transaction and
/// every statement binds its values; no SQL is built from keys or values. Another connection's
/// short lock is waited for (`BusyTimeoutMs`) rather than failing the write.
/// Errors throw std::runtime_error naming the file and SQLite's message; a write that fails
/// says so in plain words ("cannot write the save in DIR: the disk is full") and leaves the
/// store as it was. A store in a read-only directory is read as it is, and every write fails.
class SqlitePreferencesStore final : public IPreferencesStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";
    static constexpr int BusyTimeoutMs = 5000;

    /// Opens or creates the file.
    explicit SqlitePreferencesStore(const std::filesystem::path& file);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    /// The store `FileName` inside `dataDirectory` for this copy of the game alone, creating the
    /// directory when needed. The store holds the directory's InstanceLock while it lives; when
    /// another copy holds it, the lock's error is thrown before the store is touched.
    static std::unique_ptr<SqlitePreferencesStore> OpenInDirectory(
        const std::filesystem::path& dataDirectory);

    std::optional<std::string> Get(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override;
    void Set(const std::string& key, const std::string& value) override;
    void SetMany(const std::vector<std::pair<std::string, std::string>>& entries) override;
    void Apply(const PreferencesChange& change) override;

private:
    /// Opens the database and prepares the statements; throws as Fail.
    void Open(const std::string& name, int flags);
    void UseWriteAheadLog();
    /// The directory cannot be written, and the file alone holds every save: read it as a file
    /// that cannot change.
    bool ReadableAsImmutable() const;
    std::string ImmutableUri() const;
    void Close();
    void Execute(const char* sql) const;
    sqlite3_stmt* Prepare(const char* sql) const;
    /// Runs one writing statement (no rows), then resets it; a failure throws FailWrite's error.
    void Step(sqlite3_stmt* statement) const;
    void Put(const std::string& key, const std::string& value);
    void Remove(const std::string& key);
    [[noreturn]] void Fail(const std::string& what) const;
    /// Throws the plain-words error of a write that SQLite refused.
    [[noreturn]] void FailWrite() const;

    std::unique_ptr<InstanceLock> lock_;  // first: released after the database is closed
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace hb
