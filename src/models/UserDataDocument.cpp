/*
 * Turns a stored text into a player document whose expected members have the right type, so that
 * code working on it can index them directly. parse() comes first and yields an object or nothing;
 * repair() then walks down from the top, making sure a container exists before it looks inside.
 * The ensure helpers report whether they replaced something, and those answers are joined into
 * repair()'s result. GameTable and PowerUpTable decide which game and power-up entries a document
 * must have.
 */
#include "models/UserDataDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/runtime/JsonText.h"
#include "engine/runtime/NumberText.h"
#include "models/GameTable.h"
#include "models/PowerUpTable.h"

using nlohmann::json;

namespace {

constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();

// The JSON library reads a non-negative whole number as unsigned 64-bit, which can exceed what the
// signed counts hold. Such a value is not accepted here, so ensureCount() brings it down to the
// maximum.
bool isStoredCount(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= maxCount;
    return value.is_number_integer() && value.get<std::int64_t>() >= 0;
}

// Replaces the member unless `accept` holds for it; `fallback` makes the replacement only when
// one is needed, so a sound document costs no default building.
template <class Accept, class Fallback>
bool ensure(json& object, const char* key, Accept accept, Fallback fallback) {
    auto found = object.find(key);
    if (found != object.end() && accept(*found)) return false;
    object[key] = fallback();
    return true;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A number written as text ("100", " 2", "-5", "12.5"), read as the number it plainly is; null
// for any other text.
json numberInText(const json& value) {
    if (!value.is_string()) return nullptr;
    std::string_view text = trimmed(value.get_ref<const std::string&>());
    const char* end = text.data() + text.size();
    // Whole numbers are tried first because a double cannot hold all of them exactly above 2^53.
    // The whole text must be consumed: "12.5" stops after 12 and goes on to the decimal reading.
    std::int64_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(text.data(), end, whole);
    if (!text.empty() && wholeError == std::errc() && wholeEnd == end) return whole;
    std::optional<double> number = engine::NumberText::read(text);
    if (number && std::isfinite(*number)) return *number;
    return nullptr;
}

// A missing count becomes 0, while one of the wrong form is converted: "100" becomes 100, "12.5"
// becomes 12 and "-5" becomes 0. A stored 7.0 is rewritten as 7 and counts as a change.
bool ensureCount(json& object, const char* key) {
    auto found = object.find(key);
    if (found != object.end() && isStoredCount(*found)) return false;
    if (found == object.end()) {
        object[key] = 0;
    } else {
        *found = UserDataDocument::toCount(found->is_string() ? numberInText(*found) : *found);
    }
    return true;
}

template <class Fallback>
bool ensureObject(json& object, const char* key, Fallback fallback) {
    return ensure(
        object, key, [](const json& value) { return value.is_object(); }, fallback);
}

// A level as it plainly reads, stored as a number or as text with spaces ("3", 3, " 2", 3.0),
// clamped to 1 to 6; "1" for anything else.
json plainLevel(const json& value) {
    json number = value.is_number() ? value : numberInText(value);
    if (!number.is_number()) return "1";
    double level = number.get<double>();
    if (level != std::floor(level)) return "1";
    // Clamping before the cast keeps a huge number inside the range of int. So 9 gives "6" and 0
    // gives "1", while 2.5 has already been answered with "1" above.
    return std::to_string(static_cast<int>(std::clamp(level, 1.0, 6.0)));
}

bool ensureLevel(json& game, const char* key) {
    auto found = game.find(key);
    if (found == game.end()) {
        game[key] = "1";
        return true;
    }
    // An empty level is kept as stored; clampPlayingLevel() here and levelOrFirst() in
    // UserDataModel take it as level 1.
    if (UserDataDocument::isLevel(*found) || *found == "") return false;
    *found = plainLevel(*found);
    return true;
}

// Playing a level above the highest unlocked one would start a game no level button shows.
bool clampPlayingLevel(json& game) {
    auto levelOf = [](const json& level) {
        return level == "" ? '1' : level.get<std::string>()[0];
    };
    // Both levels must have passed ensureLevel(): each is then empty or one digit, so comparing
    // characters orders them. Unlocked "3" with playing "5" sets playing to "3".
    char unlocked = levelOf(game["userLevel"]);
    if (levelOf(game["playingLevel"]) <= unlocked) return false;
    game["playingLevel"] = std::string(1, unlocked);
    return true;
}

// A copy of the keys lets the callers erase members while they loop; erasing under a live iterator
// would invalidate it.
std::vector<std::string> keysOf(const json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace

bool UserDataDocument::isGameId(std::string_view id) {
    return GameTable::forSubject(id) != nullptr;
}

bool UserDataDocument::isBonusType(std::string_view type) {
    return PowerUpTable::forKey(type) != nullptr;
}

json UserDataDocument::defaultGame() {
    return {{"userLevel", "1"},
            {"playingLevel", "1"},
            {"scoreData", {{"highScore", 0}, {"roundScore", 0}}}};
}

// Entries follow the rows of both tables, so a new game or power-up appears here by its row alone,
// and repairGameData() adds it to documents stored earlier.
json UserDataDocument::defaults() {
    json bonus = json::object();
    for (const PowerUpTable::Row* powerUp : PowerUpTable::ROWS) bonus[powerUp->key] = 0;
    json gameData = {{"music", true},
                     {"pindoCostumes", json::object()},
                     {"purchasedCostumes", json::object()},
                     {"coins", 0},
                     {"bonus", bonus}};
    for (const GameTable::Row* game : GameTable::ROWS) gameData[game->subjectId] = defaultGame();
    return {{"name", "Test User"}, {"gameData", gameData}};
}

json UserDataDocument::firstRun() {
    json document = defaults();
    document["gameData"]["coins"] = 1500;
    for (const PowerUpTable::Row* powerUp : PowerUpTable::ROWS) {
        document["gameData"]["bonus"][powerUp->key] = 3;
    }
    return document;
}

std::optional<json> UserDataDocument::parse(std::string_view text) {
    return engine::JsonText::parseObject(text, MAX_DEPTH);
}

// Needs an object, which is what parse() returns. The results are joined with |= and not ||,
// because || would skip the remaining repairs after the first change.
bool UserDataDocument::repair(json& document) {
    bool changed = ensure(
        document, "name", [](const json& value) { return value.is_string(); },
        [] { return json("Test User"); });
    changed |= ensureObject(document, "gameData", [] { return defaults()["gameData"]; });
    changed |= repairGameData(document["gameData"]);
    return changed;
}

// Members not named here are left alone, which is how the daily prize mark that UserDataModel adds
// to gameData survives a load.
bool UserDataDocument::repairGameData(json& gameData) {
    auto empty = [] { return json::object(); };
    bool changed = ensure(
        gameData, "music", [](const json& value) { return value.is_boolean(); },
        [] { return json(true); });
    changed |= ensureObject(gameData, "pindoCostumes", empty);
    changed |= repairCostumes(gameData["pindoCostumes"]);
    changed |= ensureObject(gameData, "purchasedCostumes", empty);
    changed |= repairPurchases(gameData["purchasedCostumes"]);
    changed |= ensureCount(gameData, "coins");
    changed |= ensureObject(gameData, "bonus", empty);
    for (const PowerUpTable::Row* powerUp : PowerUpTable::ROWS) {
        changed |= ensureCount(gameData["bonus"], powerUp->key);
    }
    for (const GameTable::Row* game : GameTable::ROWS) {
        changed |= ensureObject(gameData, game->subjectId, defaultGame);
        changed |= repairGame(gameData[game->subjectId]);
    }
    return changed;
}

// An entry is {part, value}; one without a text value cannot be worn and is dropped.
bool UserDataDocument::repairCostumes(json& costumes) {
    bool changed = false;
    for (const std::string& part : keysOf(costumes)) {
        json& entry = costumes[part];
        if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_string()) {
            costumes.erase(part);
            changed = true;
        } else if (!entry.contains("part") || !entry["part"].is_string()) {
            entry["part"] = part;
            changed = true;
        }
    }
    return changed;
}

bool UserDataDocument::repairPurchases(json& purchases) {
    bool changed = false;
    for (const std::string& part : keysOf(purchases)) {
        json& list = purchases[part];
        if (!list.is_array()) {
            purchases.erase(part);
            changed = true;
            continue;
        }
        std::size_t before = list.size();
        json texts = json::array();
        for (const json& item : list) {
            if (item.is_string()) texts.push_back(item);
        }
        // Only texts are kept, in their order: ["hat", 3] becomes ["hat"]. Equal sizes mean
        // nothing was dropped, so the list stays as it is.
        if (texts.size() != before) {
            list = std::move(texts);
            changed = true;
        }
    }
    return changed;
}

bool UserDataDocument::repairGame(json& game) {
    bool changed = ensureLevel(game, "userLevel");
    changed |= ensureLevel(game, "playingLevel");
    changed |= clampPlayingLevel(game);
    changed |= ensureObject(game, "scoreData", [] { return json::object(); });
    changed |= ensureCount(game["scoreData"], "highScore");
    changed |= ensureCount(game["scoreData"], "roundScore");
    return changed;
}

std::string UserDataDocument::serialise(const json& document) {
    // The replace handler matters: with the default one, dump() throws on text that is not valid
    // UTF-8.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::int64_t UserDataDocument::toCount(const json& value) {
    // Unsigned is tested first because is_number_integer() also holds for it, and a large one read
    // as signed would turn negative.
    if (value.is_number_unsigned()) {
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), maxCount));
    }
    if (value.is_number_integer()) return std::max<std::int64_t>(value.get<std::int64_t>(), 0);
    if (!value.is_number_float()) return 0;
    double number = value.get<double>();
    if (!(number > 0)) return 0;
    // As a double the maximum rounds up to 2^63, so a number that gets past this line fits the
    // cast, which drops the fraction: 12.9 gives 12.
    if (number >= static_cast<double>(maxCount)) return maxCount;
    return static_cast<std::int64_t>(number);
}

bool UserDataDocument::isLevel(const json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() == 1 && text[0] >= '1' && text[0] <= '6';
}
