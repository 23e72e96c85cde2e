/*
 * Flattens the player record into one JSON object, with a score field for each game row whether or
 * not it has a score.
 */
#include "models/CustomPlayer.h"

#include "models/GameTable.h"

nlohmann::json CustomPlayer::toFields() const {
    nlohmann::json fields = {
        {"coinsAvailable", coinsAvailable},
        {"lastFreeCoins", lastFreeCoins},
        {"skips", skips},
        {"hourGlasses", hourGlasses},
        {"hints", hints},
        {"batteries", batteries},
        {"highestCoinScore", highestCoinScore},
        {"pindoDressing", pindoDressing},
        {"freeCoinsEarned", freeCoinsEarned},
    };
    for (const GameTable::Row* game : GameTable::ROWS) {
        auto score = highScores.find(game->analyticsScore);
        // A game without a stored score gets an empty text, so its field is still present.
        fields[game->analyticsScore] = score != highScores.end() ? score->second : "";
    }
    for (const char* field : GameTable::OTHER_SCORE_FIELDS) fields[field] = "";
    return fields;
}
