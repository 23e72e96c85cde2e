// The game-data record of the player kept with the analytics service: power-up and coin
// counters of the running app, made new at every start and never loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/AnalyticsRecord.h"

class PlayerGameData {
public:
    static constexpr const char* TYPE = "PlayerGameData";
    // A player-type record (no identity); `lastFreeCoins` is written in the local date's text form.
    engine::AnalyticsRecord toRecord() const;

    std::int64_t coinsAvailable = 0;
    // Milliseconds since 1970 (UTC) of the last daily coins; none before the first.
    std::optional<std::int64_t> lastFreeCoins;
    std::int64_t skips = 0;
    std::int64_t hourGlasses = 0;
    std::int64_t hints = 0;
    std::int64_t batteries = 0;
    std::int64_t highestCoinScore = 0;
    // JSON text of the last dressing list received.
    std::string pindoDressing;
    // The `earned` text of `freeCoinsEarned`, such as "7-3-2024-true"; none until set.
    std::optional<std::string> freeCoinsEarned;
};
