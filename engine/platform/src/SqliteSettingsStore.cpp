#include "engine/platform/SqliteSettingsStore.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>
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
// Both orders walk the key's own b-tree, so a scan from each end reads up to a damaged page.
constexpr const char* kSelectForward = "SELECT key, type, value FROM settings ORDER BY key";
constexpr const char* kSelectBackward = "SELECT key, type, value FROM settings ORDER BY key DESC";
constexpr const char* kUpsert = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The file's header: its first 16 bytes name the format; the bytes at 18 and 19 are 2 in WAL
// mode and 1 in rollback mode. A WAL file starts with a 32-byte header.
constexpr std::size_t kHeaderBytes = 20;
constexpr char kHeaderMagic[] = "SQLite format 3";
constexpr std::size_t kJournalVersionOffset = 18;
constexpr char kRollbackJournalVersion = 1;
constexpr std::uintmax_t kWalHeaderBytes = 32;

int primaryCode(int resultCode) {
    return resultCode & 0xff;
}

bool isNotADatabase(int resultCode) {
    return primaryCode(resultCode) == SQLITE_NOTADB;
}

bool isDamage(int resultCode) {
    return primaryCode(resultCode) == SQLITE_CORRUPT;
}

// What a read-only connection answers when SQLite would need a "-shm" it cannot make.
bool needsSharedMemory(int resultCode) {
    return primaryCode(resultCode) == SQLITE_CANTOPEN || primaryCode(resultCode) == SQLITE_READONLY;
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

// "<file><marker><timestamp>", with a counter when that name is taken already.
std::filesystem::path asideTarget(const std::filesystem::path& path, const std::string& marker) {
    const std::string base = marker + utcTimestamp();
    std::filesystem::path target = withSuffix(path, base);
    std::error_code error;
    for (int counter = 1; std::filesystem::exists(target, error); ++counter) {
        target = withSuffix(path, base + "-" + std::to_string(counter));
    }
    return target;
}

// The journal-mode byte of an SQLite file's header; 0 when the file is none (or is missing).
char journalVersion(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kHeaderBytes> header{};
    if (!file.read(header.data(), header.size()) ||
        std::memcmp(header.data(), kHeaderMagic, sizeof kHeaderMagic) != 0) {
        return 0;
    }
    return header[kJournalVersionOffset];
}

// Why a file or the folder it would be made in cannot be written; empty when both can.
std::string whyNotWritable(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (const std::filesystem::path& place : {folder, path}) {
        if (place == path && !std::filesystem::exists(path, error)) {
            continue;
        }
        if (access(place.c_str(), W_OK) != 0) {
            return std::strerror(errno);
        }
    }
    return {};
}

// An SQLite URI of a file opened read-only, or as an immutable file that SQLite reads without
// locking and without looking for a journal.
std::string readOnlyUri(const std::filesystem::path& path, bool immutable) {
    std::string uri = "file:";
    for (const char byte : path.string()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::strchr("/-._~", c) != nullptr) {
            uri += byte;
        } else {
            char escaped[4] = {};
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + (immutable ? "?immutable=1" : "?mode=ro");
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

// Reads the rows of one scan into the mirror until it ends or fails; returns how it ended.
int scanRows(sqlite3* database, const char* sql, MemorySettingsStore& mirror, int& skipped) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (!loadRow(statement.get(), mirror)) {
            ++skipped;
        }
    }
    return result;
}

// SQLITE_ROW when the file has a table named "settings", SQLITE_DONE when it has none, else
// the error that reading its schema met.
int hasSettingsTable(sqlite3* database) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(
        database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    return prepared != SQLITE_OK ? prepared : sqlite3_step(statement.get());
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

SqliteSettingsStore::~SqliteSettingsStore() {
    closeCleanly();
}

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
    if (m_batchDepth++ > 0 || !m_upsert) {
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

SettingsStoreHealth SqliteSettingsStore::getHealth() const {
    SettingsStoreHealth health;
    health.lostSomeValues = m_lostSomeValues;
    health.writesAreNotKept = !m_database || m_access != Access::ReadWrite;
    return health;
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

bool SqliteSettingsStore::isReadOnly() const {
    return m_access != Access::ReadWrite;
}

void SqliteSettingsStore::open() {
    if (!m_options.readOnly && m_path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(m_path.parent_path(), error);
    }
    const bool journalIsOwn = setAsideForeignJournal();
    m_access = chooseAccess();
    if (!journalIsOwn) {
        // Immutable files are read without their journal.
        m_access = Access::Immutable;
    }
    const OpenResult result = tryOpen();
    if (result == OpenResult::Opened) {
        return;
    }
    if (m_access == Access::ReadWrite && (result == OpenResult::Damaged || result == OpenResult::NotADatabase)) {
        replaceUnreadableFile(result);
        return;
    }
    if (result == OpenResult::Damaged) {
        // Nothing can be set aside or written here: what could be read is served.
        m_lostSomeValues = true;
        Log::write(kTag, m_path.string() + " is damaged and cannot be written: " +
                             std::to_string(m_mirror.allEntries().size()) + " rows read, the rest cannot be");
        return;
    }
    closeDatabase();
    m_mirror.clear();
    m_lostSomeValues = result == OpenResult::NotADatabase;
    Log::write(kTag, "cannot open " + m_path.string() + ": settings are kept in memory for this run");
}

SqliteSettingsStore::Access SqliteSettingsStore::chooseAccess() const {
    if (m_options.readOnly) {
        return Access::ReadOnlyAsked;
    }
    const std::string why = whyNotWritable(m_path);
    if (why.empty()) {
        return Access::ReadWrite;
    }
    std::error_code error;
    if (std::filesystem::exists(m_path, error)) {
        Log::write(kTag, m_path.string() + " cannot be written (" + why +
                             "): it is read, and what this run changes is not kept");
    }
    return Access::ReadOnlyFound;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpen() {
    m_mirror.clear();
    std::error_code error;
    if (std::filesystem::is_directory(m_path, error)) {
        return OpenResult::NotADatabase;
    }
    const bool readWrite = m_access == Access::ReadWrite;
    const std::string name = readWrite ? m_path.string() : readOnlyUri(m_path, m_access == Access::Immutable);
    const int flags =
        readWrite ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : (SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    m_database.reset(raw);
    if (opened != SQLITE_OK) {
        Log::write(kTag, "cannot open " + m_path.string() + ": " + sqlite3_errstr(opened));
        return isNotADatabase(opened) ? OpenResult::NotADatabase : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(m_database.get(), 1);
    sqlite3_busy_timeout(m_database.get(), m_options.busyTimeoutMs);
    const std::string cacheSize = "PRAGMA cache_size=-" + std::to_string(PageCacheKib);
    sqlite3_exec(m_database.get(), cacheSize.c_str(), nullptr, nullptr, nullptr);

    // Read before anything is written, so a file that turns out damaged is set aside as it was.
    const OpenResult loaded = loadRows();
    if (loaded == OpenResult::Unavailable && m_access != Access::ReadWrite && m_access != Access::Immutable) {
        // A file in WAL mode that is read-only here needs a "-shm" SQLite cannot make; read as
        // an immutable file it needs none, but a journal left by a crash is then not read.
        closeDatabase();
        m_access = Access::Immutable;
        std::error_code sizeError;
        if (std::filesystem::file_size(withSuffix(m_path, "-wal"), sizeError) >= kWalHeaderBytes && !sizeError) {
            m_lostSomeValues = true;
            Log::write(kTag, "the journal beside " + m_path.string() +
                                 " cannot be read without write access: "
                                 "what only it holds is not read");
        }
        return tryOpen();
    }
    if (loaded != OpenResult::Opened) {
        return loaded;
    }
    if (readWrite) {
        const OpenResult prepared = prepareForWrites();
        if (prepared != OpenResult::Opened) {
            return prepared;
        }
    }
    if (m_access == Access::ReadOnlyFound || m_access == Access::Immutable) {
        // Writes stay in the mirror without a word each: opening said so once.
        return OpenResult::Opened;
    }
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(m_database.get(), kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
        Log::write(kTag, std::string("cannot prepare writes: ") + sqlite3_errmsg(m_database.get()));
    }
    m_upsert.reset(upsert);
    return OpenResult::Opened;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::prepareForWrites() {
    OpenResult outcome = OpenResult::Opened;
    // WAL with full sync: each committed write survives a crash or power cut by itself.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
        const int result = sqlite3_exec(m_database.get(), setup, nullptr, nullptr, nullptr);
        if (isNotADatabase(result)) {
            return OpenResult::NotADatabase;
        }
        if (isDamage(result)) {
            outcome = OpenResult::Damaged;
        } else if (result != SQLITE_OK) {
            Log::write(kTag,
                       std::string("cannot prepare ") + m_path.string() + ": " + sqlite3_errmsg(m_database.get()));
        }
    }
    return outcome;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::loadRows() {
    bool damaged = false;
    // A quick check finds damage that a plain read of the rows might pass over (a truncated
    // index, say) before a later write runs into it.
    sqlite3_stmt* rawCheck = nullptr;
    int result = sqlite3_prepare_v2(m_database.get(), "PRAGMA quick_check", -1, &rawCheck, nullptr);
    const Statement check(rawCheck);
    if (result == SQLITE_OK) {
        result = sqlite3_step(check.get());
        if (result == SQLITE_ROW && columnText(check.get(), 0) != "ok") {
            damaged = true;
        }
    }
    if (isNotADatabase(result)) {
        return OpenResult::NotADatabase;
    }
    if (needsSharedMemory(result) && m_access != Access::ReadWrite) {
        return OpenResult::Unavailable;
    }
    damaged = damaged || isDamage(result);

    int skipped = 0;
    result = hasSettingsTable(m_database.get());
    if (result == SQLITE_DONE) {
        // A new file, or one without the table yet: nothing to read.
        return damaged ? OpenResult::Damaged : OpenResult::Opened;
    }
    if (result == SQLITE_ROW) {
        result = scanRows(m_database.get(), kSelectForward, m_mirror, skipped);
    }
    if (isDamage(result)) {
        // The rows beyond the damage, read from the other end.
        damaged = true;
        MemorySettingsStore tail;
        int tailSkipped = 0;
        scanRows(m_database.get(), kSelectBackward, tail, tailSkipped);
        for (const SettingsEntry& entry : tail.allEntries()) {
            m_mirror.setValue(entry.key, entry.value);
        }
        skipped += tailSkipped;
    } else if (isNotADatabase(result) || (m_access == Access::ReadWrite && primaryCode(result) == SQLITE_ERROR)) {
        // Not a database, or another program's table of that name (its columns are not ours):
        // our rows cannot live in it, so the file is treated as not ours.
        return OpenResult::NotADatabase;
    } else if (needsSharedMemory(result) && m_access != Access::ReadWrite) {
        return OpenResult::Unavailable;
    } else if (result != SQLITE_DONE) {
        // Locked by another process, or a read-only store without the table: go on with what
        // was read; writes will report their own failures.
        Log::write(kTag, "cannot read " + m_path.string() + ": " + sqlite3_errmsg(m_database.get()));
    }
    if (skipped > 0) {
        Log::write(kTag, "skipped " + std::to_string(skipped) + " rows of unknown type in " + m_path.string());
    }
    return damaged ? OpenResult::Damaged : OpenResult::Opened;
}

bool SqliteSettingsStore::setAsideForeignJournal() {
    // Closed, a store is left in rollback mode with no journal: one beside a file in that mode
    // is another database's, and SQLite would replay it into this one all the same.
    const std::filesystem::path journal = withSuffix(m_path, "-wal");
    std::error_code error;
    const std::uintmax_t journalSize = std::filesystem::file_size(journal, error);
    if (error || journalSize < kWalHeaderBytes || journalVersion(m_path) != kRollbackJournalVersion) {
        return true;
    }
    if (m_options.readOnly) {
        return false;
    }
    const std::filesystem::path target = asideTarget(journal, ".foreign-");
    std::filesystem::rename(journal, target, error);
    if (error) {
        Log::write(kTag, journal.string() + " does not belong to " + m_path.string() + " and cannot be moved aside (" +
                             error.message() + "): the store is read without it");
        return false;
    }
    std::filesystem::remove(withSuffix(m_path, "-shm"), error);
    Log::write(kTag, journal.string() + " does not belong to " + m_path.string() +
                         " (closed in rollback mode): moved aside to " + target.string() + ", not replayed");
    return true;
}

void SqliteSettingsStore::replaceUnreadableFile(OpenResult why) {
    // What the scans read from a damaged file goes into the fresh one.
    MemorySettingsStore salvaged;
    if (why == OpenResult::Damaged) {
        for (const SettingsEntry& entry : m_mirror.allEntries()) {
            salvaged.setValue(entry.key, entry.value);
        }
    }
    closeDatabase();
    m_lostSomeValues = true;
    const std::filesystem::path target = moveAsideCorruptFile();
    if (target.empty()) {
        m_mirror = salvaged;
        return;
    }
    if (tryOpen() != OpenResult::Opened) {
        closeDatabase();
        m_mirror = salvaged;
        Log::write(kTag, "cannot open " + m_path.string() + ": settings are kept in memory for this run");
        return;
    }
    storeSalvagedRows(salvaged);
    if (why == OpenResult::Damaged) {
        Log::write(kTag, m_path.string() + " is damaged: " + std::to_string(salvaged.allEntries().size()) +
                             " rows read back into a fresh store, the damaged file moved aside to " + target.string());
    } else {
        Log::write(kTag, m_path.string() + " is not a settings database: moved aside to " + target.string() +
                             ", starting a fresh store");
    }
}

std::filesystem::path SqliteSettingsStore::moveAsideCorruptFile() {
    const std::filesystem::path target = asideTarget(m_path, ".corrupt-");
    std::error_code error;
    std::filesystem::rename(m_path, target, error);
    if (error) {
        Log::write(kTag, m_path.string() +
                             " cannot be read as a settings database and cannot be moved aside: " + error.message());
        return {};
    }
    // A journal left beside the old file must not be replayed into the fresh one.
    std::error_code ignored;
    std::filesystem::rename(withSuffix(m_path, "-wal"), withSuffix(target, "-wal"), ignored);
    std::filesystem::remove(withSuffix(m_path, "-shm"), ignored);
    return target;
}

void SqliteSettingsStore::storeSalvagedRows(const MemorySettingsStore& rows) {
    const std::vector<SettingsEntry> entries = rows.allEntries();
    if (entries.empty()) {
        return;
    }
    beginBatch();
    for (const SettingsEntry& entry : entries) {
        if (const auto* number = std::get_if<int>(&entry.value)) {
            setIntegerForKey(entry.key, *number);
        } else if (const auto* flag = std::get_if<bool>(&entry.value)) {
            setBoolForKey(entry.key, *flag);
        } else {
            setStringForKey(entry.key, std::get<std::string>(entry.value));
        }
    }
    commitBatch();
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

void SqliteSettingsStore::closeCleanly() {
    if (m_database && m_access == Access::ReadWrite && !m_inTransaction) {
        // Another connection still open keeps the file in WAL mode; it then closes it so.
        sqlite3_busy_timeout(m_database.get(), 0);
        m_upsert.reset();
        sqlite3_exec(m_database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(m_database.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    closeDatabase();
}

void SqliteSettingsStore::writeRow(const std::string& key, const char* type, const MemorySettingsStore::Value& value) {
    if (!m_upsert) {
        if (m_access == Access::ReadWrite || m_access == Access::ReadOnlyAsked) {
            reportWriteFailure(kNotOpen, "'" + key + "' kept in memory only: the store is not open");
        }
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
