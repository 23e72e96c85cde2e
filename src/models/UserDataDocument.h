// The player document's shape: its defaults, its first-run values, and the reading of a stored
// text into a document every operation of UserDataModel can work on.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

class UserDataDocument {
public:
    UserDataDocument() = delete;

    // Deeper than this a stored text is refused: the document itself is four levels deep, and
    // writing it back must not recurse without bound.
    static constexpr int MAX_DEPTH = 64;

    // Whether `id` is a game's subject id: every game has an entry of its own in `gameData`.
    static bool isGameId(std::string_view id);
    static bool isBonusType(std::string_view type);

    // Coins 0, power-ups 0, every game at level "1"/"1" with scores 0, music on.
    static nlohmann::json defaults();
    // The defaults with 1500 coins and 3 of each power-up.
    static nlohmann::json firstRun();

    // The stored text as a document, or nothing when it is not JSON, not an object, or nested
    // deeper than MAX_DEPTH. A number too large for a double reads as null, which repair() then
    // treats as any wrongly typed value. Never throws.
    static std::optional<nlohmann::json> parse(std::string_view text);
    // Gives every missing or wrongly typed part its default, keeps everything else as stored
    // (unknown fields included); counts become whole numbers of at least 0 and levels "1" to "6"
    // (or empty), the playing level no higher than the unlocked one. A value whose meaning is
    // plain is read, not reset: a count stored as text ("100"), a level stored as a number (3)
    // or with spaces (" 2"), a level beyond 6 (clamped). Returns whether anything changed.
    static bool repair(nlohmann::json& document);
    // The document as JSON text; text that is not valid UTF-8 is written with replacement marks.
    static std::string serialise(const nlohmann::json& document);

    // A count as stored, read as a whole number of at least 0; 0 when it is not a number.
    static std::int64_t toCount(const nlohmann::json& value);
    // True for "1" to "6".
    static bool isLevel(const nlohmann::json& value);

private:
    static nlohmann::json defaultGame();
    static bool repairGameData(nlohmann::json& gameData);
    static bool repairCostumes(nlohmann::json& costumes);
    static bool repairPurchases(nlohmann::json& purchases);
    static bool repairGame(nlohmann::json& game);
};
