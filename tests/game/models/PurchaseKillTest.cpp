// Purchases across a crash: a child buys costumes and power-ups as fast as it can and is killed at
// arbitrary moments. Whatever the moment, the stored coins plus the price of everything owned
// stay what they were: no kill takes coins without the item or hands out an item for nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "GameContext.h"
#include "TempFolder.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/Services.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"

using nlohmann::json;

namespace {

struct Purchase {
    const char* part;  // a costume category, or empty for a power-up
    const char* item;
    std::int64_t price;
};

constexpr Purchase kPurchases[] = {
    {"hat", "costume0013", 600},     {"", UserDataModel::BONUS_SKIP, 150},
    {"specs", "costume0038", 900},   {"", UserDataModel::BONUS_HINT, 100},
    {"socks", "socks0001.png", 600}, {"", UserDataModel::BONUS_BATTERIES, 100},
};
constexpr std::int64_t kStartCoins = 100'000'000;
constexpr std::int64_t kFirstRunPowerUps = 3;

std::optional<json> storedIn(const std::string& folder) {
    engine::FileLocalStore store(folder);
    const json* text = store.open(UserDataModel::RECORD_NAME).get(UserDataModel::PROPERTY_NAME);
    if (text == nullptr || !text->is_string()) return std::nullopt;
    return UserDataDocument::parse(text->get<std::string>());
}

// Coins plus what everything bought cost, and how many purchases the document holds.
std::pair<std::int64_t, std::int64_t> worth(const json& document) {
    const json& game = document["gameData"];
    std::int64_t total = game["coins"].get<std::int64_t>(), bought = 0;
    for (const Purchase& p : kPurchases) {
        std::int64_t owned = 0;
        if (*p.part) {
            const json& list = game["purchasedCostumes"].value(p.part, json::array());
            for (const json& name : list) owned += name == p.item ? 1 : 0;
        } else {
            owned = game["bonus"][p.item].get<std::int64_t>() - kFirstRunPowerUps;
        }
        total += owned * p.price;
        bought += owned;
    }
    return {total, bought};
}

void buyForever(int writeEnd) {
    UserDataModel& data = UserDataModel::getInstance();
    for (std::size_t i = 0;; ++i) {
        const Purchase& p = kPurchases[i % std::size(kPurchases)];
        bool bought =
            *p.part ? data.buyCostume(p.part, p.item, p.price) : data.buyBonus(p.item, p.price);
        char done = bought ? 1 : 0;
        if (::write(writeEnd, &done, 1) != 1 || !bought) ::_exit(1);
    }
}

TEST(PurchaseKill, CoinsPlusThePriceOfEverythingOwnedSurviveEveryKill) {
    TempFolder folder;
    pid_t setup = ::fork();
    if (setup == 0) {
        GameContext context;
        engine::FileLocalStore store(folder.path());
        engine::services().store = &store;
        UserDataModel& data = UserDataModel::getInstance();
        data.addCoins(kStartCoins - data.getCoins());
        ::_exit(data.lastWriteSucceeded() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(setup, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::int64_t confirmedSoFar = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            GameContext context;
            engine::FileLocalStore store(folder.path());
            engine::services().store = &store;
            buyForever(ends[1]);
        }
        ::close(ends[1]);
        // A different number of purchases each time, so the kill lands at different moments.
        const int wanted = 3 + (kill * 7) % 11;
        int confirmed = 0;
        char done = 0;
        const auto start = std::chrono::steady_clock::now();
        while (confirmed < wanted && ::read(ends[0], &done, 1) == 1 && done == 1) ++confirmed;
        // The kill lands anywhere from the start of the next purchase to a purchase after it.
        const auto purchaseTime = (std::chrono::steady_clock::now() - start) / wanted;
        std::this_thread::sleep_for(purchaseTime * (kill % 8) / 4);
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ::close(ends[0]);
        ASSERT_EQ(confirmed, wanted) << "kill " << kill;
        confirmedSoFar += confirmed;

        std::optional<json> stored = storedIn(folder.path());
        ASSERT_TRUE(stored.has_value()) << "kill " << kill;
        auto [total, bought] = worth(*stored);
        EXPECT_EQ(total, kStartCoins) << "kill " << kill << ": " << stored->dump();
        EXPECT_GE(bought, confirmedSoFar) << "kill " << kill;
        confirmedSoFar = bought;
    }
}

}  // namespace
