#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Runtime;

// The device preference store: integers, floats and texts by key, one SQLite file in the runtime's data
// folder, one store per runtime (a runtime service, opened on first use with the data folder of that moment).
//
// Every write is its own transaction (rollback journal, synchronous FULL), so a value is on disk when its Set
// returns and a crash mid-write leaves the previous value. A value read as another type than it was stored
// with gives the default. A store file that SQLite cannot read is moved aside (a ".corrupt-N" suffix) and a
// fresh one is made; when the folder cannot be written the store lives in memory for this run. Both are
// logged.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.db";

    explicit PlayerPrefs(Runtime& runtime);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    // The store of the current runtime.
    static PlayerPrefs& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every Set is already durable; kept because callers ask for it at their checkpoints.
    static void Save();

    // The file behind the store; empty while it lives in memory.
    const std::string& filePath() const { return m_filePath; }
    bool inMemory() const { return m_filePath.empty(); }

private:
    enum class Kind : int { Any = 0, Int = 1, Float = 2, Text = 3 };
    struct Value;

    void Open(const std::string& folder);
    int OpenFile(const std::string& path);
    void OpenMemory(bool copyCurrent);
    int PrepareSchema();
    void CloseDb();
    static void MoveAside(const std::string& path);
    bool Read(std::string_view key, Kind kind, Value& out);
    void Write(std::string_view key, const Value& value);
    void Remove(std::string_view key, bool all);
    int RunWrite(std::string_view key, const Value* value, bool all);
    void OnError(int rc, const char* what);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    std::string m_filePath;
};

}  // namespace Engine
