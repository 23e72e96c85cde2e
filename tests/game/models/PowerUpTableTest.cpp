// The power-up table read beside the player document.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "models/DailyChallengeVO.h"
#include "models/PowerUpTable.h"
#include "models/UserDataDocument.h"

using nlohmann::json;

namespace {

// The two sets are filled from opposite sides, one from the rows and one from the stored defaults,
// so a power-up added to only one side breaks the equality at the end.
TEST(PowerUpTable, ThePlayerDocumentCountsExactlyThePowerUpsOfTheTable) {
    std::set<std::string> keys;
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) {
        keys.insert(row->key);
        EXPECT_TRUE(UserDataDocument::isBonusType(row->key)) << row->key;
        EXPECT_EQ(UserDataDocument::firstRun()["gameData"]["bonus"][row->key], 3) << row->key;
    }
    std::set<std::string> stored;
    const json bonus = UserDataDocument::defaults()["gameData"]["bonus"];
    for (const auto& [key, count] : bonus.items()) {
        stored.insert(key);
        EXPECT_EQ(count, 0) << key;
    }
    EXPECT_EQ(stored, keys);
    // Rows carry a prize name beside the key, and only the key may count as a bonus type.
    EXPECT_FALSE(UserDataDocument::isBonusType(PowerUpTable::SKIP.prize)) << "a prize is no key";
}

TEST(PowerUpTable, KeysNamesPicturesAndPrizesAreUniqueAndLookUpTheirOwnRow) {
    std::set<std::string> keys, names, icons, prizes;
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) {
        SCOPED_TRACE(row->key);
        EXPECT_TRUE(keys.insert(row->key).second);
        EXPECT_TRUE(names.insert(row->name).second);
        EXPECT_TRUE(icons.insert(row->icon).second);
        EXPECT_TRUE(prizes.insert(row->prize).second);
        // The pointers themselves are compared, so a lookup has to return the very row listed in
        // ROWS and not an equal copy.
        EXPECT_EQ(PowerUpTable::forKey(row->key), row);
        EXPECT_EQ(PowerUpTable::forPrize(row->prize), row);
        EXPECT_GT(row->price, 0);
    }
    // Coins are a daily prize without a power-up row, so the lookup answers null.
    EXPECT_EQ(PowerUpTable::forPrize(DailyChallengeVO::PRIZE_COINS), nullptr);
}

}  // namespace
