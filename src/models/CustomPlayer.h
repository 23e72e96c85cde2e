// The player record kept with the analytics service: a mirror of the player document's headline
// values, every field a text.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

class CustomPlayer {
public:
    static constexpr const char* TYPE = "CustomPlayer";

    std::string coinsAvailable;
    std::string lastFreeCoins;
    std::string skips;
    std::string hourGlasses;
    std::string hints;
    std::string batteries;
    std::string highestCoinScore;
    // Each game's high score under the game's score field; the fields of subjects without a game
    // stay empty.
    std::map<std::string, std::string> highScores;
    std::string pindoDressing;
    // Declared as any value by the record type; the game fills it with a text.
    nlohmann::json freeCoinsEarned = "";

    // The record's fields, as the analytics service stores them.
    nlohmann::json toFields() const;
};
