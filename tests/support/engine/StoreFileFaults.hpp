#pragma once

#include <filesystem>

/// Ways a settings store file goes wrong on a device, made on purpose for the tests.
class StoreFileFaults {
public:
    /// Flips the byte that gives the size of the record header of row `row` (counted from 0 in
    /// key order) on page 2 of a store whose rows all lie on that page: SQLite can no longer read
    /// that row, but still every other. Fails the test when the file is not laid out so.
    static void flipRowHeaderOnPageTwo(const std::filesystem::path& store, int row);

    /// Puts the write-ahead log of another database beside `store` (its "-wal"), made in
    /// `workFolder`: one committed transaction that sets "total-coins" to `coins` in a table laid
    /// out as the store's.
    static void putForeignJournalBeside(const std::filesystem::path& store, const std::filesystem::path& workFolder,
                                        int coins);

    /// Copies the store's file and its write-ahead log as they stand while a connection still has
    /// them open, as a crash would leave them, to `copy` (and "<copy>-wal").
    static void copyAsLeftByACrash(const std::filesystem::path& store, const std::filesystem::path& copy);
};
