#include "StoreFileFaults.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

} // namespace

void StoreFileFaults::flipRowHeaderOnPageTwo(const std::filesystem::path& store, int row) {
    std::string bytes = readBytes(store);
    ASSERT_GT(bytes.size(), 100U);
    const auto byteAt = [&bytes](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes.at(at)));
    };
    const std::size_t pageSize = byteAt(16) * 256U + byteAt(17);
    ASSERT_EQ(bytes.size(), 2 * pageSize) << "the rows do not all lie on page 2";
    const std::size_t page = pageSize;
    ASSERT_EQ(byteAt(page), 10U) << "page 2 is not the table's only leaf";
    ASSERT_LT(static_cast<unsigned>(row), byteAt(page + 3) * 256U + byteAt(page + 4));
    const std::size_t pointer = page + 8 + 2 * static_cast<std::size_t>(row);
    // A cell starts with its payload's size; the size of the record's header follows.
    const std::size_t cell = page + byteAt(pointer) * 256U + byteAt(pointer + 1);
    bytes.at(cell + 1) = static_cast<char>(byteAt(cell + 1) ^ 0xffU);
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;
}

void StoreFileFaults::putForeignJournalBeside(const std::filesystem::path& store,
                                              const std::filesystem::path& workFolder, int coins) {
    const std::filesystem::path other = workFolder / "another-database.sqlite";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, &sqlite3_close);
    const std::string insert = "INSERT INTO settings VALUES ('total-coins', 'int', " + std::to_string(coins) + ")";
    for (const std::string& sql : {std::string("PRAGMA journal_mode=WAL"), std::string("PRAGMA wal_autocheckpoint=0"),
                                   std::string("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT "
                                               "NULL, value) WITHOUT ROWID"),
                                   insert}) {
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    std::filesystem::copy_file(withSuffix(other, "-wal"), withSuffix(store, "-wal"),
                               std::filesystem::copy_options::overwrite_existing);
}

void StoreFileFaults::copyAsLeftByACrash(const std::filesystem::path& store, const std::filesystem::path& copy) {
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::copy_file(withSuffix(store, suffix), withSuffix(copy, suffix),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}
