/*
 * Keeps preferences as key and value rows in an SQLite file. Open sets up the connection and
 * prepares the statements that the other methods reuse, and Close releases them. Reads step their
 * statement directly and report through Fail; Set and SetMany lead to Apply, which wraps its
 * changes in one transaction and reports through FailWrite. When the directory cannot be written
 * to, the constructor may fall back to a read-only connection, on which reads work and writes
 * throw.
 */
#include "platform/SqlitePreferencesStore.h"

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include <sqlite3.h>
#include <unistd.h>

#include "core/log/Logger.h"

namespace hb {
namespace {

/// Resets a statement and its bindings when the call that used it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // The reset ends the statement's hold on the database. Clearing the bindings matters because
    // BindText leaves pointers to the caller's strings in them.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLITE_STATIC means the text is not copied, so it must stay alive and unchanged until the
// statement has run and its bindings are cleared. Parameter indexes start at 1.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Why SQLite could not write, in the player's words where the cause is a common one.
std::string WriteProblem(sqlite3* db) {
    const int code = sqlite3_errcode(db);
    // The system error is only about this failure when SQLite failed at the system call.
    const int systemError = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(db) : 0;
    if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) {
        return "the disk is full";
    }
    if (code == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM) {
        return "the data directory is read-only";
    }
    return sqlite3_errmsg(db);
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(const std::filesystem::path& file) : file_(file) {
    try {
        Open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (const std::runtime_error&) {
        // Open has closed its connection by now, so a second attempt starts clean. When the
        // fallback does not apply, the first error goes on to the caller.
        if (!ReadableAsImmutable()) {
            throw;
        }
        Logger::Warning("[Prefs] " + file_.parent_path().string() +
                        " is read-only: the save is read, but no save can be written");
        Open(ImmutableUri(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
}

void SqlitePreferencesStore::Open(const std::string& name, int flags) {
    const int opened = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    try {
        // SQLite usually gives a handle even when opening fails. Fail takes the message from it,
        // and the handler below must close it.
        if (opened != SQLITE_OK) {
            Fail("cannot open");
        }
        // Set first, so that the statements below already wait for a lock held by another
        // connection.
        sqlite3_busy_timeout(db_, BusyTimeoutMs);
        if ((flags & SQLITE_OPEN_READONLY) == 0) {
            UseWriteAheadLog();
        }
        // The table must exist before the statements below are prepared, since SQLite checks table
        // names at that point. On a read-only connection this works just when the table is already
        // there.
        Execute(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT "
            "ROWID");
        get_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
        has_ = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
        // Comparing with substr takes the prefix literally, where LIKE would read % and _ as
        // wildcards: "a_" finds "a_1" but not "ab1". An empty prefix finds all keys.
        keys_ = Prepare("SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key");
        put_ = Prepare(
            "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
            "excluded.value");
        remove_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        // IMMEDIATE takes the write lock at the start, so a busy database fails before the first
        // change and not halfway through.
        begin_ = Prepare("BEGIN IMMEDIATE");
        commit_ = Prepare("COMMIT");
        rollback_ = Prepare("ROLLBACK");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle and the statements
        // prepared so far are released here.
        Close();
        throw;
    }
}

void SqlitePreferencesStore::UseWriteAheadLog() {
    sqlite3_stmt* journal = Prepare("PRAGMA journal_mode=WAL");
    const bool wal =
        sqlite3_step(journal) == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(journal, 0))) == "wal";
    sqlite3_finalize(journal);
    if (!wal) {
        Logger::Warning("[Prefs] " + file_.string() + " does not use a WAL journal; saves stay atomic");
    }
}

bool SqlitePreferencesStore::ReadableAsImmutable() const {
    // A log beside the file may hold the newest saves, which an immutable file would not show.
    const std::filesystem::path directory = file_.has_parent_path() ? file_.parent_path() : ".";
    // errno is read right after access, before the filesystem calls can change it. A directory
    // that fails for another reason, such as not existing, does not qualify.
    return ::access(directory.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES) &&
           std::filesystem::exists(file_) && !std::filesystem::exists(file_.string() + "-wal");
}

std::string SqlitePreferencesStore::ImmutableUri() const {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file_).string()) {
        // These characters have a meaning in a URI, so they are written as % and two hex digits:
        // '#' (0x23) becomes "%23". A raw '?' in the path would start the parameters early.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char digits[] = "0123456789abcdef";
            uri += '%';
            uri += digits[static_cast<unsigned char>(c) >> 4];
            uri += digits[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

SqlitePreferencesStore::~SqlitePreferencesStore() { Close(); }

void SqlitePreferencesStore::Close() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. The nulls set afterwards make a second Close harmless.
    for (sqlite3_stmt* statement : {get_, has_, keys_, put_, remove_, begin_, commit_, rollback_}) {
        sqlite3_finalize(statement);  // accepts null
    }
    get_ = has_ = keys_ = put_ = remove_ = begin_ = commit_ = rollback_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::OpenInDirectory(
    const std::filesystem::path& dataDirectory) {
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    if (error) {
        throw std::runtime_error("[Prefs] cannot create " + dataDirectory.string() + ": " + error.message());
    }
    // The lock is taken before the database is opened and then handed to the store. The destructor
    // closes the database in its body, thus before the lock member is destroyed.
    auto lock = std::make_unique<InstanceLock>(dataDirectory);
    auto store = std::make_unique<SqlitePreferencesStore>(dataDirectory / FileName);
    store->lock_ = std::move(lock);
    return store;
}

std::optional<std::string> SqlitePreferencesStore::Get(const std::string& key) const {
    StatementUse use(get_);
    BindText(get_, 1, key);
    const int result = sqlite3_step(get_);
    if (result == SQLITE_DONE) {
        return std::nullopt;
    }
    if (result != SQLITE_ROW) {
        Fail("cannot read " + key);
    }
    // An empty value comes back as a null pointer, hence the "". The text is copied here because
    // the pointer ends with the statement's reset.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
}

bool SqlitePreferencesStore::Has(const std::string& key) const {
    StatementUse use(has_);
    BindText(has_, 1, key);
    const int result = sqlite3_step(has_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Fail("cannot read " + key);
    }
    return result == SQLITE_ROW;
}

std::vector<std::string> SqlitePreferencesStore::KeysStartingWith(const std::string& prefix) const {
    StatementUse use(keys_);
    BindText(keys_, 1, prefix);
    std::vector<std::string> keys;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(keys_)) == SQLITE_ROW) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(keys_, 0));
        keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    // The loop also stops on an error; without this check a partial list would pass for a complete
    // one.
    if (result != SQLITE_DONE) {
        Fail("cannot list the keys starting with " + prefix);
    }
    return keys;
}

void SqlitePreferencesStore::Set(const std::string& key, const std::string& value) {
    SetMany({{key, value}});
}

void SqlitePreferencesStore::SetMany(const std::vector<std::pair<std::string, std::string>>& entries) {
    Apply({entries, {}});
}

// All changes take effect or none do. Removals run after the sets, so a key in both lists ends up
// removed, and a key set twice keeps its last value.
void SqlitePreferencesStore::Apply(const PreferencesChange& change) {
    // Outside the try block, since a failed begin leaves no transaction to roll back.
    Step(begin_);
    try {
        for (const auto& [key, value] : change.set) {
            Put(key, value);
        }
        for (const std::string& key : change.remove) {
            Remove(key);
        }
        Step(commit_);
    } catch (...) {
        // Stepped directly and its result ignored: SQLite may already have rolled back by itself,
        // and an exception from here would hide the original error.
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
        throw;
    }
}

void SqlitePreferencesStore::Put(const std::string& key, const std::string& value) {
    BindText(put_, 1, key);
    BindText(put_, 2, value);
    Step(put_);
}

void SqlitePreferencesStore::Remove(const std::string& key) {
    BindText(remove_, 1, key);
    // Removing a key that does not exist changes no row and is no failure.
    Step(remove_);
}

void SqlitePreferencesStore::Execute(const char* sql) const {
    sqlite3_stmt* statement = Prepare(sql);
    const int result = sqlite3_step(statement);
    // Finalized before the check, so the statement is also freed when Fail throws.
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW) {
        Fail("cannot run \"" + std::string(sql) + "\"");
    }
}

// The caller owns the statement and must finalize it; those kept as members are finalized in
// Close.
sqlite3_stmt* SqlitePreferencesStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Fail("cannot prepare \"" + std::string(sql) + "\"");
    }
    return statement;
}

// For statements that return no rows: a row counts as a failure here. FailWrite builds its message
// before the guard resets the statement.
void SqlitePreferencesStore::Step(sqlite3_stmt* statement) const {
    StatementUse use(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        FailWrite();
    }
}

void SqlitePreferencesStore::Fail(const std::string& what) const {
    throw std::runtime_error("[Prefs] " + file_.string() + ": " + what + ": " +
                             (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

void SqlitePreferencesStore::FailWrite() const {
    throw std::runtime_error("cannot write the save in " +
                             std::filesystem::absolute(file_).parent_path().string() + ": " +
                             WriteProblem(db_));
}

}  // namespace hb
