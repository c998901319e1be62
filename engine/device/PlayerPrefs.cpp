/*
 * Keeps typed values by key in one SQLite table and falls back from the data file to an in-memory
 * database when the file cannot be used. The static getters and setters pack a Value and go
 * through Read, Write or Remove, which share four prepared statements. Those statements exist only
 * after PrepareSchema has checked the database. A write that fails goes to OnError, which may put
 * another database behind m_db, and is then tried once more. An empty m_filePath means that no
 * file is behind the store.
 */
#include "engine/device/PlayerPrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

namespace fs = std::filesystem;

// Carries one value in or out. On a write, kind picks the field that is bound; Read fills the
// field of the kind it was asked for and leaves kind alone.
struct PlayerPrefs::Value {
    Kind kind = Kind::Int;
    int64_t integer = 0;
    double real = 0;
    std::string text;
};

namespace {

// The value column has no declared type, so SQLite converts nothing: a value comes back in the
// storage class it was bound with, and Read relies on that when it checks the column type.
constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
    "ROWID";

// Extended codes keep the primary code in their low byte. SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff gives 11, SQLITE_CORRUPT.
bool IsCorrupt(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Describe(int rc) {
    return std::string(sqlite3_errstr(rc));
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than as "".
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The length is passed as an int, so a longer text is turned down here instead of being cut by
    // the cast.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return SQLITE_TOOBIG;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    return sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Clearing the pointer makes a second call harmless and lets Read and RunWrite recognise a closed
// store by its null statements.
void Finalize(sqlite3_stmt*& s) {
    if (s)
        sqlite3_finalize(s);
    s = nullptr;
}

}  // namespace

PlayerPrefs::PlayerPrefs(Runtime& runtime) {
    Open(runtime.dataFolder());
}

PlayerPrefs::~PlayerPrefs() {
    CloseDb();
}

PlayerPrefs& PlayerPrefs::Store() {
    return Runtime::Current().Service<PlayerPrefs>();
}

void PlayerPrefs::Open(const std::string& folder) {
    fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The result of create_directories is not used; what counts is whether a directory is there
    // now, whoever made it.
    if (!fs::is_directory(dir, ec)) {
        Log::Error("preference store: cannot use the data folder \"" + dir.string() +
                   "\"; preferences are kept in memory for this run");
        OpenMemory(false);
        return;
    }
    std::string path = (dir / FileName).string();
    int rc = OpenFile(path);
    if (IsCorrupt(rc)) {
        // The connection must let go of the file before it is renamed and a new one is opened
        // under the same path.
        CloseDb();
        MoveAside(path);
        rc = OpenFile(path);
    }
    if (rc != SQLITE_OK) {
        Log::Error("preference store: cannot write \"" + path + "\" (" + Describe(rc) +
                   "); preferences are kept in memory for this run");
        // A read-only file still holds the player's values: carry them over.
        OpenMemory((rc & 0xff) == SQLITE_READONLY);
    }
}

// Gives SQLITE_OK only for a store that can be written. After a failure m_db may still be open,
// and OpenMemory uses that to copy the values out of a read-only file.
int PlayerPrefs::OpenFile(const std::string& path) {
    CloseDb();
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_filePath = path;
    if (rc != SQLITE_OK)
        return rc;
    rc = PrepareSchema();
    // SQLite opens a write-protected file read-only even when asked for read-write, so success up
    // to here does not prove that writes will work.
    if (rc == SQLITE_OK && sqlite3_db_readonly(m_db, "main") == 1)
        rc = SQLITE_READONLY;
    return rc;
}

// Sets up the connection in m_db, for a file and for memory alike. It stops at the first failure
// and returns its code; statements prepared by then stay until CloseDb.
int PlayerPrefs::PrepareSchema() {
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to five seconds for a lock held by another connection before SQLite reports busy.
    sqlite3_busy_timeout(m_db, 5000);
    // The file is outside input: no schema-defined functions or triggers run with our privileges.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Opening reads nothing from the file yet, so content that is no database first shows as an
    // error from here on.
    int rc = Exec(m_db, "PRAGMA journal_mode=DELETE");
    if (rc == SQLITE_OK)
        rc = Exec(m_db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK)
        return rc;

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A sound database gives the single row "ok"; other text describes damage. The text
            // belongs to the statement, so it is compared before Finalize.
            rc = (text && std::string_view(text) == "ok") ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    Finalize(check);
    if (rc != SQLITE_OK)
        return rc;

    rc = Exec(m_db, SchemaSql);
    if (rc != SQLITE_OK)
        return rc;
    // Tells SQLite that these statements are kept for long and reused.
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    rc = sqlite3_prepare_v3(m_db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, flags, &m_select,
                            nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(m_db,
                                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                -1, flags, &m_upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(m_db, "DELETE FROM prefs WHERE key = ?1", -1, flags, &m_delete, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(m_db, "DELETE FROM prefs", -1, flags, &m_deleteAll, nullptr);
    // A readable database whose prefs table has another shape is not ours to mend.
    if ((rc & 0xff) == SQLITE_ERROR)
        rc = SQLITE_CORRUPT;
    return rc;
}

// Statements go before their connection. Calling it twice is harmless, and m_filePath is left for
// the caller to change.
void PlayerPrefs::CloseDb() {
    Finalize(m_select);
    Finalize(m_upsert);
    Finalize(m_delete);
    Finalize(m_deleteAll);
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Replaces the current database with one in memory. With copyCurrent the old connection has to
// stay open until the copy is done, so CloseDb comes late.
void PlayerPrefs::OpenMemory(bool copyCurrent) {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        Log::Error("preference store: cannot open an in-memory store; preferences are not kept");
        // A failed open can still hand back a handle, which has to be closed.
        sqlite3_close(memory);
        CloseDb();
        m_filePath.clear();
        return;
    }
    if (copyCurrent && m_db) {
        sqlite3_backup* backup = sqlite3_backup_init(memory, "main", m_db, "main");
        // A step of -1 copies all pages at once, and a full copy ends with SQLITE_DONE rather than
        // SQLITE_OK.
        int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory);
        if (backup)
            sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            Log::Error("preference store: could not copy the stored values into memory (" + Describe(rc) +
                       ")");
            // A copy that broke off may have left some pages behind, so the store starts over with
            // an empty database.
            sqlite3_close(memory);
            sqlite3_open(":memory:", &memory);
        }
    }
    CloseDb();
    m_db = memory;
    m_filePath.clear();
    // The statements belonged to the old connection and are prepared anew. A copied prefs table is
    // kept, because the schema only creates it if it does not exist.
    int rc = PrepareSchema();
    if (rc != SQLITE_OK) {
        Log::Error("preference store: the in-memory store failed (" + Describe(rc) +
                   "); preferences are not kept");
        // With the statements gone, Read finds nothing and RunWrite gives SQLITE_MISUSE, so the
        // getters return their defaults.
        CloseDb();
    }
}

void PlayerPrefs::MoveAside(const std::string& path) {
    std::error_code ec;
    // Takes the first free number: if "prefs.db.corrupt-1" exists, this set gets ".corrupt-2" and
    // the earlier one is kept.
    int n = 1;
    while (fs::exists(path + ".corrupt-" + std::to_string(n), ec)) ++n;
    std::string suffix = ".corrupt-" + std::to_string(n);
    // The journal goes too: rolled back into a fresh file it would corrupt that one.
    for (const char* part : {"", "-journal", "-wal", "-shm"}) {
        std::string from = path + part;
        if (!fs::exists(from, ec))
            continue;
        fs::rename(from, from + suffix, ec);
        if (ec) {
            Log::Error("preference store: cannot move \"" + from + "\" aside (" + ec.message() + ")");
            // A file that cannot be renamed is deleted instead, to clear the path for the fresh
            // store.
            fs::remove(from, ec);
        }
    }
    Log::Error("preference store \"" + path + "\" is corrupt; moved aside as \"" + path + suffix +
               "\" and started afresh");
}

// Chooses where the store goes on after a failure: in memory it only logs, a corrupt file is
// replaced by a fresh one, and other failures move the store to memory with its values. The
// statements may be new ones afterwards, so callers must be done with the old ones.
void PlayerPrefs::OnError(int rc, const char* what) {
    if (inMemory()) {
        Log::Error(std::string("preference store: ") + what + " failed (" + Describe(rc) + ")");
        return;
    }
    std::string path = m_filePath;
    if (IsCorrupt(rc)) {
        CloseDb();
        MoveAside(path);
        int again = OpenFile(path);
        if (again == SQLITE_OK)
            return;
        Log::Error("preference store: cannot write \"" + path + "\" (" + Describe(again) +
                   "); preferences are kept in memory for this run");
        // Nothing is copied here, since the old values went aside with the corrupt file.
        OpenMemory(false);
        return;
    }
    // The file stopped taking writes (disk full, folder gone, lock held): keep what it holds and go on in
    // memory.
    Log::Error("preference store: " + std::string(what) + " to \"" + path + "\" failed (" + Describe(rc) +
               "); preferences are kept in memory for this run");
    OpenMemory(true);
}

// Returns true only if the key exists and fits the kind asked for. A missing key is no error and
// is not logged.
bool PlayerPrefs::Read(std::string_view key, Kind kind, Value& out) {
    if (!m_select)
        return false;
    int rc = BindText(m_select, 1, key);
    bool found = false;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(m_select);
        if (rc == SQLITE_ROW) {
            auto stored = static_cast<Kind>(sqlite3_column_int(m_select, 0));
            int type = sqlite3_column_type(m_select, 1);
            if (kind == Kind::Any) {
                found = true;
            } else if (stored == kind) {
                switch (kind) {
                    case Kind::Int:
                        // The column type is checked as well as the kind column, because a row in
                        // the file could hold a pair that does not match.
                        found = type == SQLITE_INTEGER;
                        out.integer = sqlite3_column_int64(m_select, 1);
                        break;
                    case Kind::Float:
                        // SQLite keeps a NaN as NULL.
                        found = type == SQLITE_FLOAT || type == SQLITE_NULL;
                        out.real = type == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                       : sqlite3_column_double(m_select, 1);
                        break;
                    case Kind::Text: {
                        found = type == SQLITE_TEXT;
                        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 1));
                        // The byte count is asked for after the text, so it measures the UTF-8
                        // form, and it keeps zero bytes inside the text.
                        size_t bytes = text ? static_cast<size_t>(sqlite3_column_bytes(m_select, 1)) : 0;
                        out.text.assign(text ? text : "", bytes);
                        break;
                    }
                    case Kind::Any:
                        break;
                }
            }
            // A row and the end of the results both count as success, so only real failures are
            // left for the check below.
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    // The reset ends the read and its lock. It also has to come before OnError, which can finalize
    // this very statement.
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    if (IsCorrupt(rc))
        OnError(rc, "read");
    else if (rc != SQLITE_OK)
        Log::Error("preference store: read failed (" + Describe(rc) + ")");
    return found;
}

// Runs one statement in a transaction of its own: all clears the table, otherwise a value means
// upsert and a null value means delete of that key.
int PlayerPrefs::RunWrite(std::string_view key, const Value* value, bool all) {
    sqlite3_stmt* s = all ? m_deleteAll : (value ? m_upsert : m_delete);
    if (!s)
        return SQLITE_MISUSE;
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails here, with no
    // transaction to roll back.
    int rc = Exec(m_db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return rc;
    if (!all)
        rc = BindText(s, 1, key);
    if (rc == SQLITE_OK && value) {
        rc = sqlite3_bind_int(s, 2, static_cast<int>(value->kind));
        if (rc == SQLITE_OK) {
            switch (value->kind) {
                case Kind::Int:
                    rc = sqlite3_bind_int64(s, 3, value->integer);
                    break;
                case Kind::Float:
                    rc = sqlite3_bind_double(s, 3, value->real);
                    break;
                case Kind::Text:
                    rc = BindText(s, 3, value->text);
                    break;
                case Kind::Any:
                    break;
            }
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    // The statement is reset before COMMIT or ROLLBACK. Its return value would only repeat the
    // error already in rc.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_OK)
        rc = Exec(m_db, "COMMIT");
    // After some errors, such as a full disk, SQLite may have rolled back by itself. Autocommit is
    // then on again and a second ROLLBACK would fail.
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_db))
        Exec(m_db, "ROLLBACK");
    return rc;
}

void PlayerPrefs::Write(std::string_view key, const Value& value) {
    int rc = RunWrite(key, &value, false);
    if (rc == SQLITE_OK)
        return;
    // An oversized key or value says nothing about the health of the store, so the store is kept
    // and the old value stays.
    if ((rc & 0xff) == SQLITE_TOOBIG) {
        Log::Error("preference store: refused to store key \"" + std::string(key.substr(0, 64)) +
                   "\": too long");
        return;
    }
    OnError(rc, "write");
    // OnError may have switched to a fresh file or to memory, so the same value is written again
    // there.
    rc = RunWrite(key, &value, false);
    if (rc != SQLITE_OK)
        Log::Error("preference store: write failed (" + Describe(rc) + ")");
}

void PlayerPrefs::Remove(std::string_view key, bool all) {
    int rc = RunWrite(key, nullptr, all);
    // A key too long to bind cannot have been stored either, so there is nothing to delete.
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_TOOBIG)
        return;
    OnError(rc, "delete");
    rc = RunWrite(key, nullptr, all);
    if (rc != SQLITE_OK)
        Log::Error("preference store: delete failed (" + Describe(rc) + ")");
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    Value v;
    if (!Store().Read(key, Kind::Int, v))
        return defaultValue;
    // The column holds 64 bits. A stored 2147483648 gives the default instead of wrapping to a
    // negative number.
    if (v.integer < std::numeric_limits<int32_t>::min() || v.integer > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int32_t>(v.integer);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Value v;
    v.kind = Kind::Int;
    v.integer = value;
    Store().Write(key, v);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Value v;
    if (!Store().Read(key, Kind::Float, v))
        return defaultValue;
    // A float widened to double in SetFloat narrows back to the same float.
    return static_cast<float>(v.real);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Value v;
    v.kind = Kind::Float;
    v.real = value;
    Store().Write(key, v);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Value v;
    if (!Store().Read(key, Kind::Text, v))
        return std::string(defaultValue);
    // The text is a member of v, not a local itself, so without the move it would be copied.
    return std::move(v.text);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Value v;
    v.kind = Kind::Text;
    v.text = std::string(value);
    Store().Write(key, v);
}

// True for a value of whatever kind, even one for which GetInt would give its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    Value v;
    return Store().Read(key, Kind::Any, v);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().Remove(key, false);
}

void PlayerPrefs::DeleteAll() {
    Store().Remove({}, true);
}

void PlayerPrefs::Save() {}

}  // namespace Engine
