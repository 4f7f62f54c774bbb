#include "engine/platform/SqliteSettingsStore.hpp"

#include "engine/core/Log.hpp"

#include <climits>
#include <cstdint>
#include <ctime>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "SETTINGS";
// The kind of write failure when there is no database to write to; SQLite's codes are positive.
constexpr int kNotOpen = -1;
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeString = "string";

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                     "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

bool isNotADatabase(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// "<file>.corrupt-<timestamp>", with a counter when that name is taken already.
std::filesystem::path corruptTarget(const std::filesystem::path& path) {
    const std::string base = ".corrupt-" + utcTimestamp();
    std::filesystem::path target = withSuffix(path, base);
    std::error_code error;
    for (int counter = 1; std::filesystem::exists(target, error); ++counter) {
        target = withSuffix(path, base + "-" + std::to_string(counter));
    }
    return target;
}

bool fitsBindLength(const std::string& text) {
    return text.size() <= static_cast<std::size_t>(INT_MAX);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    if (text == nullptr || bytes <= 0) {
        return {};
    }
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)};
}

// Loads one row into the mirror when its type and storage class agree; anything else is not
// ours and is left out.
bool loadRow(sqlite3_stmt* statement, MemorySettingsStore& mirror) {
    const std::string key = columnText(statement, 0);
    const std::string type = columnText(statement, 1);
    const int storage = sqlite3_column_type(statement, 2);
    if (type == kTypeString && storage == SQLITE_TEXT) {
        mirror.setStringForKey(key, columnText(statement, 2));
        return true;
    }
    if (storage != SQLITE_INTEGER) {
        return false;
    }
    const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
    if (type == kTypeInt && number >= INT_MIN && number <= INT_MAX) {
        mirror.setIntegerForKey(key, static_cast<int>(number));
        return true;
    }
    if (type == kTypeBool && (number == 0 || number == 1)) {
        mirror.setBoolForKey(key, number == 1);
        return true;
    }
    return false;
}

} // namespace

void SqliteSettingsStore::DatabaseCloser::operator()(sqlite3* database) const {
    if (database != nullptr) {
        sqlite3_close(database);
    }
}

void SqliteSettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    if (statement != nullptr) {
        sqlite3_finalize(statement);
    }
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : SqliteSettingsStore(std::move(path), {}) {}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, Options options)
    : m_path(std::move(path)), m_options(options) {
    open();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return m_mirror.getIntegerForKey(key, defaultValue);
}

bool SqliteSettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return m_mirror.getBoolForKey(key, defaultValue);
}

std::string SqliteSettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return m_mirror.getStringForKey(key, defaultValue);
}

void SqliteSettingsStore::setIntegerForKey(const std::string& key, int value) {
    m_mirror.setIntegerForKey(key, value);
    writeRow(key, kTypeInt, MemorySettingsStore::Value(std::in_place_type<int>, value));
}

void SqliteSettingsStore::setBoolForKey(const std::string& key, bool value) {
    m_mirror.setBoolForKey(key, value);
    writeRow(key, kTypeBool, MemorySettingsStore::Value(std::in_place_type<bool>, value));
}

void SqliteSettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    m_mirror.setStringForKey(key, value);
    writeRow(key, kTypeString, MemorySettingsStore::Value(std::in_place_type<std::string>, value));
}

void SqliteSettingsStore::beginBatch() {
    if (m_batchDepth++ > 0 || !m_database) {
        return;
    }
    // IMMEDIATE takes the write lock now, so no write of the batch waits on another connection
    // halfway through. When it cannot, the writes go one by one and report their own failures.
    m_inTransaction = sqlite3_exec(m_database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteSettingsStore::commitBatch() {
    if (m_batchDepth == 0) {
        Log::write(kTag, "a batch was committed that was never begun");
        return;
    }
    if (--m_batchDepth > 0 || !m_inTransaction) {
        return;
    }
    m_inTransaction = false;
    const int result = sqlite3_exec(m_database.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        reportWriteFailure(result, std::string("cannot store a batch of writes: ") + sqlite3_errmsg(m_database.get()));
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::vector<SettingsEntry> SqliteSettingsStore::allEntries() const {
    return m_mirror.allEntries();
}

SqliteSettingsStore::MemoryUse SqliteSettingsStore::getMemoryUse() const {
    MemoryUse use;
    int current = 0;
    int highest = 0;
    if (m_database &&
        sqlite3_db_status(m_database.get(), SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0) == SQLITE_OK) {
        use.pageCache = static_cast<std::size_t>(current);
    }
    use.total = static_cast<std::size_t>(sqlite3_memory_used());
    return use;
}

const std::filesystem::path& SqliteSettingsStore::getPath() const {
    return m_path;
}

bool SqliteSettingsStore::isOpen() const {
    return m_database != nullptr;
}

void SqliteSettingsStore::open() {
    if (!m_options.readOnly && m_path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(m_path.parent_path(), error);
    }
    OpenResult result = tryOpen();
    if (result == OpenResult::NotADatabase && !m_options.readOnly) {
        closeDatabase();
        moveAsideCorruptFile();
        result = tryOpen();
    }
    if (result != OpenResult::Opened) {
        closeDatabase();
        Log::write(kTag, "cannot open " + m_path.string() + ": settings are kept in memory for this run");
    }
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpen() {
    m_mirror.clear();
    std::error_code error;
    if (std::filesystem::is_directory(m_path, error)) {
        return OpenResult::NotADatabase;
    }
    const int flags = m_options.readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(m_path.c_str(), &raw, flags, nullptr);
    m_database.reset(raw);
    if (opened != SQLITE_OK) {
        Log::write(kTag, "cannot open " + m_path.string() + ": " + sqlite3_errstr(opened));
        return isNotADatabase(opened) ? OpenResult::NotADatabase : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(m_database.get(), 1);
    sqlite3_busy_timeout(m_database.get(), m_options.busyTimeoutMs);
    const std::string cacheSize = "PRAGMA cache_size=-" + std::to_string(PageCacheKib);
    sqlite3_exec(m_database.get(), cacheSize.c_str(), nullptr, nullptr, nullptr);

    if (!m_options.readOnly) {
        // WAL with full sync: each committed write survives a crash or power cut by itself.
        for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
            const int result = sqlite3_exec(m_database.get(), setup, nullptr, nullptr, nullptr);
            if (isNotADatabase(result)) {
                return OpenResult::NotADatabase;
            }
            if (result != SQLITE_OK) {
                Log::write(kTag,
                           std::string("cannot prepare ") + m_path.string() + ": " + sqlite3_errmsg(m_database.get()));
            }
        }
    }
    const OpenResult loaded = loadRows();
    if (loaded != OpenResult::Opened) {
        return loaded;
    }
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(m_database.get(), kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
        Log::write(kTag, std::string("cannot prepare writes: ") + sqlite3_errmsg(m_database.get()));
    }
    m_upsert.reset(upsert);
    return OpenResult::Opened;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::loadRows() {
    // A quick check finds damage that a plain read of the rows might pass over (a truncated
    // index, say) before a later write runs into it.
    sqlite3_stmt* rawCheck = nullptr;
    int result = sqlite3_prepare_v2(m_database.get(), "PRAGMA quick_check", -1, &rawCheck, nullptr);
    const Statement check(rawCheck);
    if (result == SQLITE_OK) {
        result = sqlite3_step(check.get());
        if (result == SQLITE_ROW && columnText(check.get(), 0) != "ok") {
            return OpenResult::NotADatabase;
        }
    }
    if (isNotADatabase(result)) {
        return OpenResult::NotADatabase;
    }

    sqlite3_stmt* rawSelect = nullptr;
    result = sqlite3_prepare_v2(m_database.get(), kSelectAll, -1, &rawSelect, nullptr);
    const Statement select(rawSelect);
    int skipped = 0;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
            if (!loadRow(select.get(), m_mirror)) {
                ++skipped;
            }
        }
    }
    if (isNotADatabase(result)) {
        return OpenResult::NotADatabase;
    }
    if (!m_options.readOnly && (result & 0xff) == SQLITE_ERROR) {
        // Another program's table of that name (the create step left it as it was): our rows
        // cannot live in it, so the file is treated as not ours.
        return OpenResult::NotADatabase;
    }
    if (result != SQLITE_DONE) {
        // Locked by another process, or a read-only store without the table: go on with what
        // was read; writes will report their own failures.
        Log::write(kTag, "cannot read " + m_path.string() + ": " + sqlite3_errmsg(m_database.get()));
    }
    if (skipped > 0) {
        Log::write(kTag, "skipped " + std::to_string(skipped) + " rows of unknown type in " + m_path.string());
    }
    return OpenResult::Opened;
}

void SqliteSettingsStore::moveAsideCorruptFile() {
    const std::filesystem::path target = corruptTarget(m_path);
    std::error_code error;
    std::filesystem::rename(m_path, target, error);
    if (error) {
        Log::write(kTag, m_path.string() + " is not a settings database and cannot be moved aside: " + error.message());
        return;
    }
    // A journal left beside the old file must not be replayed into the fresh one.
    std::error_code ignored;
    std::filesystem::rename(withSuffix(m_path, "-wal"), withSuffix(target, "-wal"), ignored);
    std::filesystem::remove(withSuffix(m_path, "-shm"), ignored);
    Log::write(kTag, m_path.string() + " is not a settings database: moved aside to " + target.string() +
                         ", starting a fresh store");
}

void SqliteSettingsStore::reportWriteFailure(int kind, const std::string& message) {
    // A read-only or locked store fails every write the same way: one line says so.
    if (m_reportedWriteFailures.insert(kind).second) {
        Log::write(kTag, message + " (further writes failing so are not logged)");
    }
}

void SqliteSettingsStore::closeDatabase() {
    m_inTransaction = false;
    m_upsert.reset();
    m_database.reset();
}

void SqliteSettingsStore::writeRow(const std::string& key, const char* type, const MemorySettingsStore::Value& value) {
    if (!m_upsert) {
        reportWriteFailure(kNotOpen, "'" + key + "' kept in memory only: the store is not open");
        return;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (!fitsBindLength(key) || (text != nullptr && !fitsBindLength(*text))) {
        Log::write(kTag, "'" + key.substr(0, 64) + "' kept in memory only: too long to store");
        return;
    }
    sqlite3_stmt* statement = m_upsert.get();
    // Bound without copies: the buffers outlive the step, and the bindings are cleared after it.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), nullptr);
    sqlite3_bind_text(statement, 2, type, -1, nullptr);
    if (text != nullptr) {
        sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), nullptr);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        sqlite3_bind_int(statement, 3, *flag ? 1 : 0);
    } else {
        sqlite3_bind_int(statement, 3, std::get<int>(value));
    }
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE) {
        reportWriteFailure(result, "cannot store '" + key + "': " + sqlite3_errmsg(m_database.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace engine
