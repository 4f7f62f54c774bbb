#pragma once

/// The player's coins, kept in the settings store under "total-coins": the one writer of that
/// key. A first run is given its starting coins; hints and restarts are paid from it and
/// rewarded videos add to it. Reads and writes go to the live director's settings store; with
/// none there is no balance (0) and nothing is stored.
class Wallet {
public:
    /// What a first run is given.
    static constexpr int kStartingCoins = 100;

    /// The wallet the application's set-up registered, or one made on first use. An
    /// allocation failure ends the process with "FATAL: Not enough memory".
    [[nodiscard]] static Wallet* getInstance();

    Wallet();
    virtual ~Wallet();
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    /// The stored balance; 0 when none is stored.
    [[nodiscard]] int balance() const;
    /// Gives a first run kStartingCoins: only while no balance has ever been stored (a stored
    /// 0 stays 0). True when it gave them.
    bool grantStartingCoins();
    /// Stores `coins` as the balance; a negative balance is never stored (false).
    bool setBalance(int coins);
    /// Adds `amount` to the balance (none stored counts as 0), kept within the range of an int
    /// so that a balance edited outside the game cannot overflow.
    void add(int amount);
};
