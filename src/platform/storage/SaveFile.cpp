#include "platform/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/core/Log.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";

class DamagedSaveFile : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedSaveFile(sqlite3_errmsg(database));
    }
    throw SaveFileError(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int result = sqlite3_step(handle);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

    void Run(const std::string& key, const PreferenceValue& value) {
        Bind(1, key);
        std::visit([this](const auto& held) { Bind(2, held); }, value);
        NextRow();
        sqlite3_reset(handle);
    }

private:
    void Bind(int, std::monostate) {}
    void Bind(int index, int value) { Check(database, sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { Check(database, sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(database, sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::Entries SaveFile::Read() {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return {};
    try {
        return ReadEntries();
    } catch (const DamagedSaveFile& damage) {
        const fs::path kept = MoveAside();
        Log::Error("The save is damaged ({}). It is kept as {}, and a new one begins.", damage.what(), kept.string());
        return {};
    }
}

void SaveFile::Write(const Entries& changes) {
    try {
        WriteEntries(changes);
    } catch (const SaveFileError&) {
        database.reset();  // rolls back, and lets the next attempt start afresh
        throw;
    }
}

void SaveFile::Connect() {
    if (database) return;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);
    // With a write-ahead log a commit is whole once it is written, whenever the process dies, so it waits for no
    // flush of the disk: a save in the middle of a fight (the kill points, after every kill) must not stall a frame,
    // and a busy or slow disk can hold a flush for a tenth of a second. The disk is flushed only when the log is
    // folded back into the file. Holding the lock spares the log a shared-memory file.
    Execute(opened,
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
}

SaveFile::Entries SaveFile::ReadEntries() {
    Connect();
    Statement check(database.get(), "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamagedSaveFile("its pages do not add up");

    Entries entries;
    Statement rows(database.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) entries[rows.Text(0)] = rows.Value(1);
    return entries;
}

void SaveFile::WriteEntries(const Entries& changes) {
    Connect();
    Statement store(database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(database.get(), "DELETE FROM preferences WHERE key = ?");
    Execute(database.get(), "BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        (std::holds_alternative<std::monostate>(value) ? erase : store).Run(key, value);
    }
    Execute(database.get(), "COMMIT");
}

fs::path SaveFile::MoveAside() {
    // Closing would otherwise write the log into the damaged file.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    fs::path kept;
    std::error_code error;
    int copy = 0;
    do {
        kept = fmt::format("{}.damaged-{}", path.string(), ++copy);
    } while (fs::exists(kept, error));

    fs::rename(path, kept, error);
    if (error) throw SaveFileError("it is damaged and cannot be moved aside: " + error.message());
    fs::rename(path.string() + kLogSuffix, kept.string() + kLogSuffix, error);  // there is none after a clean exit
    return kept;
}

}  // namespace korvane
