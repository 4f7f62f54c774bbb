#pragma once

#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The settings store in an SQLite file: one table of (key, type, value), WAL journal, every
/// write its own committed transaction before the setter returns, except the writes of a batch,
/// which are committed together when the outermost batch ends. Keys and values reach SQLite
/// only as bound parameters. All rows are loaded into an in-memory mirror at open, which serves
/// every read; a write updates the mirror first, so a write that fails (locked or read-only
/// file) is logged and its value is still served for the rest of the run.
///
/// Opening never fails: a file that is not a settings database (garbage, truncated, a directory
/// at the path, another program's database with a "settings" table of its own) is moved aside to
/// "<file>.corrupt-<UTC timestamp>" with one log line and a fresh store is started; a file that
/// cannot be opened at all leaves a store that lives in memory only. Each kind of failed write
/// is logged once per store, not once per write.
class SqliteSettingsStore final : public SettingsStore {
public:
    struct Options {
        /// Open without write access, as SQLite does by itself for a write-protected file.
        bool readOnly = false;
        /// How long a write waits for another connection's lock before it fails.
        int busyTimeoutMs = 300;
    };

    explicit SqliteSettingsStore(std::filesystem::path path);
    SqliteSettingsStore(std::filesystem::path path, Options options);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override;

    void setIntegerForKey(const std::string& key, int value) override;
    void setBoolForKey(const std::string& key, bool value) override;
    void setStringForKey(const std::string& key, const std::string& value) override;

    /// A batch that cannot begin (a read-only or locked file) leaves each of its writes on its
    /// own, reporting its own failure; a batch that cannot be committed is rolled back and
    /// logged, and its values are still served for the rest of the run.
    void beginBatch() override;
    void commitBatch() override;

    [[nodiscard]] std::vector<SettingsEntry> allEntries() const override;

    /// The most this store's page cache holds, in KiB: every row is read into the mirror at
    /// open, so pages are read again only to write a row, and a few pages serve that.
    static constexpr int PageCacheKib = 64;

    /// Memory SQLite holds, in bytes.
    struct MemoryUse {
        /// This store's page cache.
        std::size_t pageCache = 0;
        /// Everything SQLite has allocated in the process (its caches, statements, connections).
        std::size_t total = 0;
    };
    [[nodiscard]] MemoryUse getMemoryUse() const;

    /// The store file's path.
    [[nodiscard]] const std::filesystem::path& getPath() const;
    /// Whether the store file is open (false: this run keeps its settings in memory only).
    [[nodiscard]] bool isOpen() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Opened, NotADatabase, Unavailable };

    void open();
    [[nodiscard]] OpenResult tryOpen();
    [[nodiscard]] OpenResult loadRows();
    void moveAsideCorruptFile();
    void closeDatabase();
    void writeRow(const std::string& key, const char* type, const MemorySettingsStore::Value& value);
    void reportWriteFailure(int kind, const std::string& message);

    std::filesystem::path m_path;
    Options m_options;
    MemorySettingsStore m_mirror;
    Database m_database;
    Statement m_upsert;
    std::set<int> m_reportedWriteFailures;
    int m_batchDepth = 0;
    bool m_inTransaction = false;
};

} // namespace engine
