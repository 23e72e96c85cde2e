#include "models/UserDataDocument.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/runtime/JsonText.h"
#include "models/GameTable.h"

using nlohmann::json;

namespace {

constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();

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

bool ensureCount(json& object, const char* key) {
    auto found = object.find(key);
    if (found != object.end() && isStoredCount(*found)) return false;
    object[key] = found == object.end() ? 0 : UserDataDocument::toCount(*found);
    return true;
}

template <class Fallback>
bool ensureObject(json& object, const char* key, Fallback fallback) {
    return ensure(
        object, key, [](const json& value) { return value.is_object(); }, fallback);
}

bool ensureLevel(json& game, const char* key) {
    return ensure(
        game, key,
        [](const json& value) { return UserDataDocument::isLevel(value) || value == ""; },
        [] { return json("1"); });
}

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
    return std::find(BONUS_TYPES.begin(), BONUS_TYPES.end(), type) != BONUS_TYPES.end();
}

json UserDataDocument::defaultGame() {
    return {{"userLevel", "1"},
            {"playingLevel", "1"},
            {"scoreData", {{"highScore", 0}, {"roundScore", 0}}}};
}

json UserDataDocument::defaults() {
    json bonus = json::object();
    for (const char* type : BONUS_TYPES) bonus[type] = 0;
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
    for (const char* type : BONUS_TYPES) document["gameData"]["bonus"][type] = 3;
    return document;
}

std::optional<json> UserDataDocument::parse(std::string_view text) {
    return engine::JsonText::parseObject(text, MAX_DEPTH);
}

bool UserDataDocument::repair(json& document) {
    bool changed = ensure(
        document, "name", [](const json& value) { return value.is_string(); },
        [] { return json("Test User"); });
    changed |= ensureObject(document, "gameData", [] { return defaults()["gameData"]; });
    changed |= repairGameData(document["gameData"]);
    return changed;
}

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
    for (const char* type : BONUS_TYPES) changed |= ensureCount(gameData["bonus"], type);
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
    changed |= ensureObject(game, "scoreData", [] { return json::object(); });
    changed |= ensureCount(game["scoreData"], "highScore");
    changed |= ensureCount(game["scoreData"], "roundScore");
    return changed;
}

std::string UserDataDocument::serialise(const json& document) {
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::int64_t UserDataDocument::toCount(const json& value) {
    if (value.is_number_unsigned()) {
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), maxCount));
    }
    if (value.is_number_integer()) return std::max<std::int64_t>(value.get<std::int64_t>(), 0);
    if (!value.is_number_float()) return 0;
    double number = value.get<double>();
    if (!(number > 0)) return 0;
    if (number >= static_cast<double>(maxCount)) return maxCount;
    return static_cast<std::int64_t>(number);
}

bool UserDataDocument::isLevel(const json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() == 1 && text[0] >= '1' && text[0] <= '6';
}
