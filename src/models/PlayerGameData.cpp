/*
 * Turns the player's counters into one analytics record, writing unset optional values as JSON
 * null so that every field is present.
 */
#include "models/PlayerGameData.h"

#include "engine/runtime/LocalDateTime.h"
#include "models/GameTable.h"

engine::AnalyticsRecord PlayerGameData::toRecord() const {
    nlohmann::json fields = {
        {"coinsAvailable", coinsAvailable}, {"skips", skips},
        {"hourGlasses", hourGlasses},       {"hints", hints},
        {"batteries", batteries},           {"highestCoinScore", highestCoinScore},
        {"pindoDressing", pindoDressing},
    };
    fields["lastFreeCoins"] =
        lastFreeCoins ? nlohmann::json(engine::LocalDateTime::fromWallMs(*lastFreeCoins).toString())
                      : nlohmann::json();
    // The text is wrapped in an object: "7-3-2024-true" becomes {"earned": "7-3-2024-true"}.
    fields["freeCoinsEarned"] =
        freeCoinsEarned ? nlohmann::json{{"earned", *freeCoinsEarned}} : nlohmann::json();
    // The score fields are declared by the record and never filled.
    for (const GameTable::Row* game : GameTable::ROWS) fields[game->analyticsScore] = nullptr;
    for (const char* field : GameTable::OTHER_SCORE_FIELDS) fields[field] = nullptr;
    return {TYPE, "", std::move(fields)};
}
