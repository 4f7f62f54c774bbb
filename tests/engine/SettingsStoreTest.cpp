#include "ScopedTempDirectory.hpp"
#include "StoreFileFaults.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"
#include "engine/platform/StoreLock.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Collects the log lines written while it lives.
class LogLines {
public:
    LogLines()
        : m_capture([this](std::string_view tag, std::string_view message) {
              m_lines.push_back(std::string(tag) + ": " + std::string(message));
          }) {}
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    engine::Log::ScopedCapture m_capture;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A second, raw connection to the store file, as another process would hold it.
struct RawConnection {
    explicit RawConnection(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &handle); }
    ~RawConnection() { sqlite3_close(handle); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    int exec(const std::string& sql) const { return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr); }
    [[nodiscard]] std::string single(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return result;
    }
    sqlite3* handle = nullptr;
};

// "<store>.corrupt-YYYYMMDDTHHMMSSZ", optionally followed by "-<counter>".
bool isCorruptCopyName(const std::string& name, const std::string& store) {
    const std::string prefix = store + ".corrupt-";
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string stamp = name.substr(prefix.size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (stamp.size() < 16 || stamp[8] != 'T' || stamp[15] != 'Z') {
        return false;
    }
    for (const std::size_t i : {0U, 1U, 2U, 3U, 4U, 5U, 6U, 7U, 9U, 10U, 11U, 12U, 13U, 14U}) {
        if (!isDigit(stamp[i])) {
            return false;
        }
    }
    const std::string counter = stamp.substr(16);
    return counter.empty() ||
           (counter.size() > 1 && counter[0] == '-' && std::all_of(counter.begin() + 1, counter.end(), isDigit));
}

std::vector<std::filesystem::path> corruptCopies(const std::filesystem::path& store) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path())) {
        if (isCorruptCopyName(entry.path().filename().string(), store.filename().string())) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// The semantics both stores share, run against each.
class StoreFactory {
public:
    virtual ~StoreFactory() = default;
    virtual std::unique_ptr<engine::SettingsStore> make() = 0;
};

class MemoryFactory final : public StoreFactory {
public:
    std::unique_ptr<engine::SettingsStore> make() override { return std::make_unique<engine::MemorySettingsStore>(); }
};

class SqliteFactory final : public StoreFactory {
public:
    std::unique_ptr<engine::SettingsStore> make() override {
        return std::make_unique<engine::SqliteSettingsStore>(m_directory.path() / "settings.db");
    }

private:
    ScopedTempDirectory m_directory;
};

class SettingsStoreSemantics : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "memory") {
            m_factory = std::make_unique<MemoryFactory>();
        } else {
            m_factory = std::make_unique<SqliteFactory>();
        }
        store = m_factory->make();
    }

    std::unique_ptr<StoreFactory> m_factory;
    std::unique_ptr<engine::SettingsStore> store;
};

} // namespace

TEST_P(SettingsStoreSemantics, AbsentKeysReadTheirDefault) {
    EXPECT_EQ(store->getIntegerForKey("total-coins", -1), -1);
    EXPECT_TRUE(store->getBoolForKey("sounds-enabled", true));
    EXPECT_EQ(store->getStringForKey("level-mode", "Grid-5"), "Grid-5");
    EXPECT_TRUE(store->allEntries().empty());
}

TEST_P(SettingsStoreSemantics, ReadsSeeTheLastWriteAtOnce) {
    store->setIntegerForKey("total-coins", 100);
    EXPECT_EQ(store->getIntegerForKey("total-coins", 0), 100);
    store->setIntegerForKey("total-coins", 90);
    EXPECT_EQ(store->getIntegerForKey("total-coins", 0), 90);
    store->setBoolForKey("sounds-enabled", false);
    EXPECT_FALSE(store->getBoolForKey("sounds-enabled", true));
    store->setStringForKey("level-category", "TV SHOWS");
    EXPECT_EQ(store->getStringForKey("level-category", "ANIMALS"), "TV SHOWS");
}

TEST_P(SettingsStoreSemantics, ValueOfAnotherTypeReadsAsTheDefault) {
    store->setIntegerForKey("int", 1);
    store->setBoolForKey("bool", true);
    store->setStringForKey("string", "1");
    EXPECT_FALSE(store->getBoolForKey("int", false));
    EXPECT_EQ(store->getStringForKey("int", "d"), "d");
    EXPECT_EQ(store->getIntegerForKey("bool", 7), 7);
    EXPECT_EQ(store->getStringForKey("bool", "d"), "d");
    EXPECT_EQ(store->getIntegerForKey("string", 7), 7);
    EXPECT_FALSE(store->getBoolForKey("string", false));
    // A later write of another type replaces the value and its type.
    store->setStringForKey("int", "now a string");
    EXPECT_EQ(store->getIntegerForKey("int", 7), 7);
    EXPECT_EQ(store->getStringForKey("int", ""), "now a string");
}

TEST_P(SettingsStoreSemantics, StringsAreStoredByteForByte) {
    const std::string values[] = {
        "",
        R"(it's "quoted"; DROP TABLE settings; --)",
        "?1 ?2 :key @value $x",
        "Žluťoučký kůň úpěl ďábelské ódy 🐴",
        std::string(100000, 'x'),
        "line\nbreak\ttab",
    };
    int index = 0;
    for (const std::string& value : values) {
        const std::string key = "key '" + std::to_string(index++) + "\"";
        store->setStringForKey(key, value);
        EXPECT_EQ(store->getStringForKey(key, "default"), value);
    }
    store->setStringForKey("", "empty key");
    EXPECT_EQ(store->getStringForKey("", ""), "empty key");
}

TEST_P(SettingsStoreSemantics, AllEntriesListsEveryKeyTypedInKeyOrder) {
    store->setStringForKey("b", "text");
    store->setIntegerForKey("a", -5);
    store->setBoolForKey("c", false);
    store->setIntegerForKey("a", 6);
    const std::vector<engine::SettingsEntry> entries = store->allEntries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(std::get<int>(entries[0].value), 6);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(std::get<std::string>(entries[1].value), "text");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_FALSE(std::get<bool>(entries[2].value));
}

TEST_P(SettingsStoreSemantics, WritesInsideNestedBatchesReadAtOnce) {
    {
        const engine::SettingsBatch outer(*store);
        store->setIntegerForKey("total-coins", 40);
        EXPECT_EQ(store->getIntegerForKey("total-coins", 0), 40);
        {
            const engine::SettingsBatch inner(*store);
            store->setStringForKey("level-mode", "Grid-9");
        }
        EXPECT_EQ(store->getStringForKey("level-mode", ""), "Grid-9");
    }
    store->setBoolForKey("sounds-enabled", false);
    EXPECT_EQ(store->allEntries().size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(BothStores, SettingsStoreSemantics, ::testing::Values("memory", "sqlite"),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return std::string(paramInfo.param);
                         });

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path storePath() const { return directory.path() / "settings.db"; }

    void writeSampleValues() const {
        engine::SqliteSettingsStore store(storePath());
        store.setIntegerForKey("total-coins", 140);
        store.setBoolForKey("sounds-enabled", false);
        store.setStringForKey("Level-3-Grid-5-grid", R"([["A"]])");
    }

    static void expectSampleValues(const engine::SettingsStore& store) {
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 140);
        EXPECT_FALSE(store.getBoolForKey("sounds-enabled", true));
        EXPECT_EQ(store.getStringForKey("Level-3-Grid-5-grid", ""), R"([["A"]])");
    }

    ScopedTempDirectory directory;
};

TEST_F(SqliteSettingsStoreTest, ValuesPersistAcrossReopen) {
    writeSampleValues();
    const engine::SqliteSettingsStore reopened(storePath());
    EXPECT_TRUE(reopened.isOpen());
    expectSampleValues(reopened);
    EXPECT_EQ(reopened.allEntries().size(), 3U);
}

TEST_F(SqliteSettingsStoreTest, EachWriteIsCommittedBeforeTheSetterReturns) {
    engine::SqliteSettingsStore writer(storePath());
    writer.setIntegerForKey("total-coins", 60);
    // Another connection sees it while the writer is still open, before any close or flush.
    const engine::SqliteSettingsStore reader(storePath());
    EXPECT_EQ(reader.getIntegerForKey("total-coins", 0), 60);
    const RawConnection raw(storePath());
    EXPECT_EQ(raw.single("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteSettingsStoreTest, ABatchIsCommittedAsOneTransactionWhenTheOutermostBatchEnds) {
    writeSampleValues();
    engine::SqliteSettingsStore writer(storePath());
    const RawConnection other(storePath());
    const auto stored = [&other](const std::string& key) {
        return other.single("SELECT value FROM settings WHERE key = '" + key + "'");
    };
    {
        const engine::SettingsBatch outer(writer);
        writer.setIntegerForKey("total-coins", 90);
        {
            const engine::SettingsBatch inner(writer);
            writer.setStringForKey("Level-3-Grid-5-grid", R"([["B"]])");
        }
        // Neither is stored yet: the inner end commits nothing.
        EXPECT_EQ(stored("total-coins"), "140");
        EXPECT_EQ(stored("Level-3-Grid-5-grid"), R"([["A"]])");
    }
    EXPECT_EQ(stored("total-coins"), "90");
    EXPECT_EQ(stored("Level-3-Grid-5-grid"), R"([["B"]])");
    // A write outside a batch is committed on its own again.
    writer.setIntegerForKey("total-coins", 80);
    EXPECT_EQ(stored("total-coins"), "80");
}

TEST_F(SqliteSettingsStoreTest, ABatchThatCannotBeginStoresWhatItCanAndLogsFailuresOnce) {
    writeSampleValues();
    {
        const LogLines log;
        engine::SqliteSettingsStore store(storePath(), {true, 300});
        {
            const engine::SettingsBatch batch(store);
            store.setIntegerForKey("total-coins", 90);
            store.setBoolForKey("sounds-enabled", true);
        }
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 90);
        EXPECT_TRUE(store.getBoolForKey("sounds-enabled", false));
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines()[0].find("cannot store 'total-coins'"), std::string::npos) << log.lines()[0];
    }
    expectSampleValues(engine::SqliteSettingsStore(storePath()));

    engine::SqliteSettingsStore store(storePath(), {false, 0});
    const RawConnection other(storePath());
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    {
        const LogLines log;
        const engine::SettingsBatch batch(store);
        store.setIntegerForKey("total-coins", 75);
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 75);
        EXPECT_EQ(log.lines().size(), 1U);
    }
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    {
        const engine::SettingsBatch batch(store);
        store.setIntegerForKey("total-coins", 70);
    }
    EXPECT_EQ(engine::SqliteSettingsStore(storePath()).getIntegerForKey("total-coins", 0), 70);
}

TEST_F(SqliteSettingsStoreTest, ManyKeysRoundTrip) {
    {
        engine::SqliteSettingsStore store(storePath());
        for (int i = 0; i < 1000; ++i) {
            store.setIntegerForKey("Level-" + std::to_string(i) + "-time", i * 3);
        }
    }
    const engine::SqliteSettingsStore reopened(storePath());
    ASSERT_EQ(reopened.allEntries().size(), 1000U);
    for (int i = 0; i < 1000; i += 37) {
        EXPECT_EQ(reopened.getIntegerForKey("Level-" + std::to_string(i) + "-time", -1), i * 3);
    }
}

TEST_F(SqliteSettingsStoreTest, PageCacheStaysWithinItsBoundHoweverMuchTheStoreHolds) {
    // Each page of the cache costs a little beyond its bytes.
    constexpr std::size_t Bound = engine::SqliteSettingsStore::PageCacheKib * 1024U * 5U / 4U;
    const std::string record(4000, 'x');
    {
        engine::SqliteSettingsStore store(storePath());
        for (int i = 0; i < 400; ++i) {
            store.setStringForKey("Level-" + std::to_string(i) + "-grid", record);
        }
        EXPECT_GT(std::filesystem::file_size(storePath()) + std::filesystem::file_size(storePath().string() + "-wal"),
                  1000000U);
        EXPECT_LE(store.getMemoryUse().pageCache, Bound);
        EXPECT_GE(store.getMemoryUse().total, store.getMemoryUse().pageCache);
    }
    const engine::SqliteSettingsStore reopened(storePath());
    ASSERT_EQ(reopened.allEntries().size(), 400U);
    EXPECT_GT(reopened.getMemoryUse().pageCache, 0U);
    EXPECT_LE(reopened.getMemoryUse().pageCache, Bound);
}

TEST_F(SqliteSettingsStoreTest, MissingFolderIsCreated) {
    const std::filesystem::path nested = directory.path() / "data" / "veka" / "settings.db";
    {
        engine::SqliteSettingsStore store(nested);
        store.setIntegerForKey("total-coins", 5);
    }
    EXPECT_EQ(engine::SqliteSettingsStore(nested).getIntegerForKey("total-coins", 0), 5);
}

TEST_F(SqliteSettingsStoreTest, FileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    enum class Damage { Garbage, Truncated, Directory };
    for (const Damage damage : {Damage::Garbage, Damage::Truncated, Damage::Directory}) {
        SCOPED_TRACE(static_cast<int>(damage));
        const ScopedTempDirectory folder;
        const std::filesystem::path path = folder.path() / "settings.db";
        std::string originalBytes;
        if (damage == Damage::Garbage) {
            originalBytes = std::string("this is not a database, just bytes") + '\x01' + '\x02' + '\xff';
            originalBytes += std::string(5000, 'z');
            folder.writeFile("settings.db", originalBytes);
        } else if (damage == Damage::Truncated) {
            {
                engine::SqliteSettingsStore store(path);
                for (int i = 0; i < 300; ++i) {
                    store.setStringForKey("key-" + std::to_string(i),
                                          std::string(200, static_cast<char>('a' + i % 26)));
                }
            }
            std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
            originalBytes = readFile(path);
        } else {
            std::filesystem::create_directory(path);
            folder.writeFile("settings.db/inside.txt", "kept");
        }

        const LogLines log;
        {
            engine::SqliteSettingsStore store(path);
            EXPECT_TRUE(store.isOpen());
            // Not a row of a truncated file can be read: the size its header gives is past its end.
            EXPECT_TRUE(store.allEntries().empty());
            EXPECT_TRUE(store.getHealth().lostSomeValues);
            EXPECT_FALSE(store.getHealth().writesAreNotKept);
            store.setIntegerForKey("total-coins", 100);
        }
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines()[0].find("moved aside"), std::string::npos) << log.lines()[0];

        const std::vector<std::filesystem::path> copies = corruptCopies(path);
        ASSERT_EQ(copies.size(), 1U);
        if (damage == Damage::Directory) {
            EXPECT_EQ(readFile(copies[0] / "inside.txt"), "kept");
        } else {
            EXPECT_EQ(readFile(copies[0]), originalBytes);
        }
        EXPECT_EQ(engine::SqliteSettingsStore(path).getIntegerForKey("total-coins", 0), 100);
    }
}

TEST_F(SqliteSettingsStoreTest, SecondCorruptFileInOneSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        directory.writeFile("settings.db", std::string(4096, '\x7f'));
        const LogLines log;
        const engine::SqliteSettingsStore store(storePath());
        EXPECT_TRUE(store.isOpen());
    }
    EXPECT_EQ(corruptCopies(storePath()).size(), 2U);
}

TEST_F(SqliteSettingsStoreTest, ReadOnlyStoreServesWritesForThisRunOnly) {
    writeSampleValues();
    {
        const LogLines log;
        engine::SqliteSettingsStore store(storePath(), {true, 300});
        expectSampleValues(store);
        store.setIntegerForKey("total-coins", 90);
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 90);
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines()[0].find("cannot store 'total-coins'"), std::string::npos) << log.lines()[0];
    }
    expectSampleValues(engine::SqliteSettingsStore(storePath()));
}

TEST_F(SqliteSettingsStoreTest, EachKindOfFailedWriteIsLoggedOnce) {
    writeSampleValues();
    const LogLines log;
    engine::SqliteSettingsStore store(storePath(), {true, 300});
    for (int i = 0; i < 5; ++i) {
        store.setIntegerForKey("key-" + std::to_string(i), i);
    }
    EXPECT_EQ(store.getIntegerForKey("key-3", 0), 3);
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("cannot store 'key-0'"), std::string::npos) << log.lines()[0];
}

TEST_F(SqliteSettingsStoreTest, AnotherProgramsSettingsTableIsMovedAsideWithItsRows) {
    {
        const RawConnection other(storePath());
        ASSERT_EQ(other.exec("CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT);"
                             "INSERT INTO settings (name) VALUES ('theirs')"),
                  SQLITE_OK);
    }
    const LogLines log;
    {
        engine::SqliteSettingsStore store(storePath());
        EXPECT_TRUE(store.isOpen());
        EXPECT_TRUE(store.allEntries().empty());
        store.setIntegerForKey("total-coins", 100);
    }
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("moved aside"), std::string::npos) << log.lines()[0];
    const std::vector<std::filesystem::path> copies = corruptCopies(storePath());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(RawConnection(copies[0]).single("SELECT name FROM settings"), "theirs");
    EXPECT_EQ(engine::SqliteSettingsStore(storePath()).getIntegerForKey("total-coins", 0), 100);
}

TEST_F(SqliteSettingsStoreTest, LockedStoreLogsFailedWritesAndKeepsServingThem) {
    writeSampleValues();
    engine::SqliteSettingsStore store(storePath(), {false, 0});
    const RawConnection other(storePath());
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    {
        const LogLines log;
        store.setIntegerForKey("total-coins", 75);
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 75);
        EXPECT_EQ(log.lines().size(), 1U);
    }
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    store.setIntegerForKey("total-coins", 70);
    EXPECT_EQ(engine::SqliteSettingsStore(storePath()).getIntegerForKey("total-coins", 0), 70);
}

TEST_F(SqliteSettingsStoreTest, StoreThatCannotBeOpenedLivesInMemory) {
    // A regular file where the store's folder should be.
    directory.writeFile("not-a-folder", "x");
    const LogLines log;
    engine::SqliteSettingsStore store(directory.path() / "not-a-folder" / "settings.db");
    EXPECT_FALSE(store.isOpen());
    store.setStringForKey("level-mode", "Grid-7");
    EXPECT_EQ(store.getStringForKey("level-mode", ""), "Grid-7");
    EXPECT_GE(log.lines().size(), 2U);
}

TEST_F(SqliteSettingsStoreTest, RowsOfUnknownTypeAreSkipped) {
    writeSampleValues();
    {
        const RawConnection raw(storePath());
        ASSERT_EQ(raw.exec("INSERT INTO settings VALUES ('float', 'real', 1.5), ('badint', 'int', 'text'), "
                           "('bigint', 'int', 5000000000), ('badbool', 'bool', 2), ('blob', 'string', x'00')"),
                  SQLITE_OK);
    }
    const LogLines log;
    const engine::SqliteSettingsStore store(storePath());
    expectSampleValues(store);
    EXPECT_EQ(store.allEntries().size(), 3U);
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST_F(SqliteSettingsStoreTest, ADamagedStoreKeepsEveryRowSqliteCanStillReadAndSetsTheFileAside) {
    {
        engine::SqliteSettingsStore store(storePath());
        const engine::SettingsBatch batch(store);
        for (int i = 0; i < 20; ++i) {
            store.setIntegerForKey("key-" + std::string(i < 10 ? "0" : "") + std::to_string(i), i * 7);
        }
    }
    StoreFileFaults::flipRowHeaderOnPageTwo(storePath(), 10);
    const std::string damaged = readFile(storePath());

    const LogLines log;
    {
        const engine::SqliteSettingsStore store(storePath());
        EXPECT_TRUE(store.getHealth().lostSomeValues);
        const std::vector<engine::SettingsEntry> rows = store.allEntries();
        EXPECT_EQ(rows.size(), 19U);
        for (const engine::SettingsEntry& row : rows) {
            EXPECT_EQ(std::get<int>(row.value), std::stoi(row.key.substr(4)) * 7) << row.key;
        }
        EXPECT_EQ(store.getIntegerForKey("key-10", -1), -1);
    }
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("is damaged: 19 rows read back into a fresh store"), std::string::npos)
        << log.lines()[0];
    const std::vector<std::filesystem::path> copies = corruptCopies(storePath());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(readFile(copies[0]), damaged);
    // The fresh store holds them for good, and is sound.
    const engine::SqliteSettingsStore reopened(storePath());
    EXPECT_EQ(reopened.allEntries().size(), 19U);
    EXPECT_FALSE(reopened.getHealth().lostSomeValues);
}

TEST_F(SqliteSettingsStoreTest, ClosingLeavesTheFileWholeInRollbackModeWithNoJournalBesideIt) {
    writeSampleValues();
    EXPECT_FALSE(std::filesystem::exists(storePath().string() + "-wal"));
    EXPECT_EQ(RawConnection(storePath()).single("PRAGMA journal_mode"), "delete");
    // While open it writes ahead of the file.
    engine::SqliteSettingsStore store(storePath());
    store.setIntegerForKey("total-coins", 10);
    EXPECT_EQ(RawConnection(storePath()).single("PRAGMA journal_mode"), "wal");
}

// A "-wal" beside a store: replayed when it can be the store's own (the store was left in WAL
// mode by a crash), moved aside unread when it cannot (the store was closed, so it had none).
TEST_F(SqliteSettingsStoreTest, AJournalBesideTheStoreIsReplayedOnlyWhenItCanBeItsOwn) {
    const std::filesystem::path crashed = directory.path() / "crashed.db";
    {
        writeSampleValues();
        const RawConnection open(storePath());
        ASSERT_EQ(open.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                            "UPDATE settings SET value = 150 WHERE key = 'total-coins'"),
                  SQLITE_OK);
        StoreFileFaults::copyAsLeftByACrash(storePath(), crashed);
    }
    {
        const LogLines log;
        const engine::SqliteSettingsStore store(crashed);
        EXPECT_EQ(store.getIntegerForKey("total-coins", 0), 150) << "its own journal was not replayed";
        EXPECT_TRUE(log.lines().empty());
    }

    const ScopedTempDirectory work;
    writeSampleValues();
    StoreFileFaults::putForeignJournalBeside(storePath(), work.path(), 424242);
    const LogLines log;
    {
        const engine::SqliteSettingsStore store(storePath());
        expectSampleValues(store);
        EXPECT_EQ(store.allEntries().size(), 3U);
        EXPECT_FALSE(store.getHealth().lostSomeValues);
    }
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("does not belong to " + storePath().string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("not replayed"), std::string::npos) << log.lines()[0];
    // Kept where it was moved, and never replayed later either.
    std::size_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        setAside += entry.path().filename().string().rfind("settings.db-wal.foreign-", 0) == 0 ? 1U : 0U;
    }
    EXPECT_EQ(setAside, 1U);
    expectSampleValues(engine::SqliteSettingsStore(storePath()));
}

TEST_F(SqliteSettingsStoreTest, HealthSaysWhetherWritesAreKept) {
    writeSampleValues();
    const engine::SqliteSettingsStore sound(storePath());
    EXPECT_FALSE(sound.getHealth().lostSomeValues);
    EXPECT_FALSE(sound.getHealth().writesAreNotKept);
    EXPECT_FALSE(sound.isReadOnly());
    const engine::SqliteSettingsStore readOnly(storePath(), {true, 300});
    EXPECT_TRUE(readOnly.getHealth().writesAreNotKept);
    EXPECT_TRUE(readOnly.isReadOnly());
    expectSampleValues(readOnly);

    directory.writeFile("not-a-folder", "x");
    const LogLines log;
    const engine::SqliteSettingsStore inMemory(directory.path() / "not-a-folder" / "settings.db");
    EXPECT_TRUE(inMemory.getHealth().writesAreNotKept);
}

TEST(StoreLock, OneHolderAtATimeUntilItGoes) {
    const ScopedTempDirectory directory;
    const std::filesystem::path store = directory.path() / "settings.db";
    {
        const engine::StoreLock first(store);
        EXPECT_EQ(first.getState(), engine::StoreLock::State::Held);
        EXPECT_EQ(first.getPath(), directory.path() / "settings.db.lock");
        // Another open of the lock file is turned away as another process is, and learns who holds it.
        const engine::StoreLock second(store);
        EXPECT_EQ(second.getState(), engine::StoreLock::State::HeldElsewhere);
        EXPECT_EQ(second.getHolder(), static_cast<long>(getpid()));
    }
    const engine::StoreLock afterwards(store);
    EXPECT_EQ(afterwards.getState(), engine::StoreLock::State::Held);

    const engine::StoreLock nowhere(directory.path() / "missing-folder" / "settings.db");
    EXPECT_EQ(nowhere.getState(), engine::StoreLock::State::Unavailable);
}
