#include "Wallet.hpp"

#include "EngineTestFixture.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::string kCoins(SettingsKeys::kTotalCoins);

class WalletTest : public EngineTestFixture {
protected:
    [[nodiscard]] int stored() { return settings().getIntegerForKey(kCoins, -99); }

    Wallet wallet;
};

} // namespace

TEST_F(WalletTest, AFirstRunIsGivenAHundredCoinsAndAStoredBalanceStaysAsItIs) {
    EXPECT_EQ(wallet.balance(), 0);
    EXPECT_TRUE(wallet.grantStartingCoins());
    EXPECT_EQ(stored(), 100);
    wallet.setBalance(0);
    EXPECT_FALSE(wallet.grantStartingCoins());
    EXPECT_EQ(stored(), 0);
    wallet.setBalance(37);
    EXPECT_FALSE(wallet.grantStartingCoins());
    EXPECT_EQ(wallet.balance(), 37);
}

TEST_F(WalletTest, ABalanceIsNeverStoredNegativeAndAdditionsStayWithinAnInt) {
    EXPECT_TRUE(wallet.setBalance(50));
    EXPECT_FALSE(wallet.setBalance(-1));
    EXPECT_EQ(stored(), 50);

    struct Case {
        int start;
        int amount;
        int after;
    };
    const Case cases[] = {
        {37, 10, 47},
        {0, 10, 10},
        {std::numeric_limits<int>::max() - 3, 10, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min() + 3, -10, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        settings().setIntegerForKey(kCoins, c.start);
        wallet.add(c.amount);
        EXPECT_EQ(stored(), c.after);
    }
    // Nothing stored yet counts as 0.
    settings().clear();
    wallet.add(10);
    EXPECT_EQ(stored(), 10);
}

TEST_F(WalletTest, WithoutAStoreThereIsNoBalanceAndNothingIsKept) {
    director().setSettingsStore(nullptr);
    EXPECT_EQ(wallet.balance(), 0);
    EXPECT_FALSE(wallet.grantStartingCoins());
    EXPECT_FALSE(wallet.setBalance(10));
    wallet.add(10);
    EXPECT_EQ(wallet.balance(), 0);
}

TEST(WalletSources, TheWalletIsTheOnlyGameCodeThatNamesTheCoinsKey) {
    std::vector<std::string> naming;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VT_SOURCE_DIR) / "Classes")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Wallet.", 0) == 0 || name.rfind("SettingsKeys.", 0) == 0) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t code = line.find_first_not_of(' ');
            const bool comment = code != std::string::npos && line.compare(code, 2, "//") == 0;
            if (!comment &&
                (line.find("kTotalCoins") != std::string::npos || line.find("\"total-coins\"") != std::string::npos)) {
                naming.push_back(name + ": " + line);
            }
        }
    }
    EXPECT_TRUE(naming.empty()) << naming.front();
}
