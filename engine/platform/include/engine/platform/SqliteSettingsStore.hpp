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

/// The settings store in an SQLite file: one table of (key, type, value), WAL journal while it is
/// open, every write its own committed transaction before the setter returns, except the writes of
/// a batch, which are committed together when the outermost batch ends. Keys and values reach
/// SQLite only as bound parameters. All rows are loaded into an in-memory mirror at open, which
/// serves every read; a write updates the mirror first, so a write that fails (locked or read-only
/// file) is logged and its value is still served for the rest of the run.
///
/// Closing checkpoints the journal into the file and leaves it in rollback mode, so a store that
/// was closed has no journal of its own beside it: a "-wal" found beside such a file at open
/// belongs to another database and is moved aside to "<file>-wal.foreign-<UTC timestamp>" with
/// one log line instead of being replayed (SQLite itself would replay any valid one). A store
/// left in WAL mode by a crash has its journal replayed as usual.
///
/// Opening never fails. A file that cannot be written (a read-only file, folder or file system)
/// is still read, without write access (and, where SQLite would need to make a "-shm" it cannot,
/// as an immutable file); its writes are kept for the run only, with one log line at open. A
/// damaged file has every row SQLite can still read (scanning the table from each end up to the
/// damage) copied into a fresh store, and is moved aside to "<file>.corrupt-<UTC timestamp>"; so
/// is a file that is not a settings database at all (garbage, a directory at the path, another
/// program's database with a "settings" table of its own), one log line each. A file that cannot
/// be opened at all leaves a store that lives in memory only. getHealth() tells which of these
/// the player should hear of. Each kind of failed write is logged once per store, not once per
/// write.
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

    /// lostSomeValues when the file was damaged or not a store and was moved aside;
    /// writesAreNotKept when it is read without write access or not open at all.
    [[nodiscard]] SettingsStoreHealth getHealth() const override;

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
    /// Whether the file is open for reading only: asked for, or found not writable.
    [[nodiscard]] bool isReadOnly() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Opened, Damaged, NotADatabase, Unavailable };
    /// How the file is opened: as asked, or without write access because it cannot be written
    /// (then as an immutable file once SQLite cannot read it otherwise).
    enum class Access { ReadWrite, ReadOnlyAsked, ReadOnlyFound, Immutable };

    void open();
    [[nodiscard]] Access chooseAccess() const;
    [[nodiscard]] OpenResult tryOpen();
    [[nodiscard]] OpenResult prepareForWrites();
    [[nodiscard]] OpenResult loadRows();
    /// Moves a "-wal" that cannot be this file's own aside; false when one is there but cannot
    /// be moved.
    [[nodiscard]] bool setAsideForeignJournal();
    void replaceUnreadableFile(OpenResult why);
    [[nodiscard]] std::filesystem::path moveAsideCorruptFile();
    void storeSalvagedRows(const MemorySettingsStore& rows);
    void closeDatabase();
    /// Checkpoints and leaves the file in rollback mode, with no journal beside it.
    void closeCleanly();
    void writeRow(const std::string& key, const char* type, const MemorySettingsStore::Value& value);
    void reportWriteFailure(int kind, const std::string& message);

    std::filesystem::path m_path;
    Options m_options;
    MemorySettingsStore m_mirror;
    Database m_database;
    Statement m_upsert;
    std::set<int> m_reportedWriteFailures;
    int m_batchDepth = 0;
    Access m_access = Access::ReadWrite;
    bool m_inTransaction = false;
    bool m_lostSomeValues = false;
};

} // namespace engine
