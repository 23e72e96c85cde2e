// The player record kept with the analytics service: a mirror of the player document's headline
// values, every field a text.
#pragma once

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
    std::string score_Addition;
    std::string score_Subtraction;
    std::string score_Multiplication;
    std::string score_Division;
    std::string score_Mixed_Bag;
    std::string score_Number_Search;
    std::string score_Fraction;
    std::string score_Counting;
    std::string score_Percentage;
    std::string score_Everything;
    std::string score_DailyChallenge;
    std::string pindoDressing;
    // Declared as any value by the record type; the game fills it with a text.
    nlohmann::json freeCoinsEarned = "";

    // The record's fields, as the analytics service stores them.
    nlohmann::json toFields() const;
};
