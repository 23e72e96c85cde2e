/*
 * Turns the player record into one flat JSON object whose keys repeat the member names.
 */
#include "models/CustomPlayer.h"

nlohmann::json CustomPlayer::toFields() const {
    // Since each inner list is a pair that starts with a text, the JSON library builds an object;
    // an entry of another shape would turn the whole into an array. Unset text members are written
    // as "", not null.
    return {
        {"coinsAvailable", coinsAvailable},
        {"lastFreeCoins", lastFreeCoins},
        {"skips", skips},
        {"hourGlasses", hourGlasses},
        {"hints", hints},
        {"batteries", batteries},
        {"highestCoinScore", highestCoinScore},
        {"score_Addition", score_Addition},
        {"score_Subtraction", score_Subtraction},
        {"score_Multiplication", score_Multiplication},
        {"score_Division", score_Division},
        {"score_Mixed_Bag", score_Mixed_Bag},
        {"score_Number_Search", score_Number_Search},
        {"score_Fraction", score_Fraction},
        {"score_Counting", score_Counting},
        {"score_Percentage", score_Percentage},
        {"score_Everything", score_Everything},
        {"score_DailyChallenge", score_DailyChallenge},
        {"pindoDressing", pindoDressing},
        {"freeCoinsEarned", freeCoinsEarned},
    };
}
