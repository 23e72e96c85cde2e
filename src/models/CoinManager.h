// The coin counter of the player's game-data record with the analytics service. Raises
// "coin_update" on itself. The coins the player sees and spends are the player document's.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/EventDispatcher.h"
#include "models/PlayerGameData.h"

class CoinManager : public engine::EventDispatcher {
public:
    static CoinManager& getInstance();

    // Keeps the record and grants the daily coins: 10 more, and `lastFreeCoins` now, when the
    // record has no `lastFreeCoins` or it is at least a day old (12 hours round up to a day);
    // otherwise only raises "coin_update".
    void initialise(std::shared_ptr<PlayerGameData> record);

    // Change the count, queue a save of the record and raise "coin_update" (increaseBy only when
    // `announce`). Do nothing before initialise().
    void increaseBy(std::int64_t value, bool announce = true);
    void decreaseBy(std::int64_t value);

    std::int64_t coinsAvailable() const;
    std::int64_t highestCoinScore() const;
    void highestCoinScore(std::int64_t score);

    // Whole days between two moments: round(|difference| / 86400000 ms), halves rounded up.
    static std::int64_t daysBetween(std::int64_t firstMs, std::int64_t secondMs);

private:
    friend class GameContext;
    CoinManager() = default;
    void changeBy(std::int64_t value, bool announce);

    std::shared_ptr<PlayerGameData> _record;
};
