/*
 * Copies the counters into a record for the analytics service, writing null for optional values
 * that are not set.
 */
#include "models/PlayerGameData.h"

#include "engine/runtime/LocalDateTime.h"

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
    // The text is wrapped in an object with the single key "earned".
    fields["freeCoinsEarned"] =
        freeCoinsEarned ? nlohmann::json{{"earned", *freeCoinsEarned}} : nlohmann::json();
    // The score fields go out as null, so their keys are present in every record.
    for (const char* field : SCORE_FIELDS) fields[field] = nullptr;
    return {TYPE, "", std::move(fields)};
}
