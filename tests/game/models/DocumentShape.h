// An independent check that a player document has every part the operations rely on.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Returns the first path that is missing or of the wrong shape, or an empty text.
inline std::string firstFaultOf(const nlohmann::json& document) {
    using nlohmann::json;
    // The unsigned case comes first because a value above the signed 64-bit range could turn
    // negative in the conversion after it. Numbers stored as floating point fail, even a whole one
    // such as 5.0.
    auto isCount = [](const json& value) {
        return (value.is_number_unsigned()) ||
               (value.is_number_integer() && value.get<std::int64_t>() >= 0);
    };
    // Levels are kept as text: "4" passes and the number 4 does not. The empty text is also
    // accepted.
    auto isLevelText = [](const json& value) {
        return value.is_string() && (value == "" || value == "1" || value == "2" || value == "3" ||
                                     value == "4" || value == "5" || value == "6");
    };
    if (!document.is_object()) return "document";
    // Reading a missing key from a const document is not allowed in this JSON library, so contains
    // has to come before the access, here and in the checks below.
    if (!document.contains("name") || !document["name"].is_string()) return "name";
    if (!document.contains("gameData") || !document["gameData"].is_object()) return "gameData";
    const json& data = document["gameData"];
    if (!data.contains("music") || !data["music"].is_boolean()) return "music";
    if (!data.contains("coins") || !isCount(data["coins"])) return "coins";
    if (!data.contains("pindoCostumes") || !data["pindoCostumes"].is_object())
        return "pindoCostumes";
    // Iterating over an object visits its values, so the costume keys are not checked and an
    // object without entries passes.
    for (const json& entry : data["pindoCostumes"]) {
        if (!entry.is_object() || !entry.contains("part") || !entry["part"].is_string() ||
            !entry.contains("value") || !entry["value"].is_string()) {
            return "pindoCostumes entry";
        }
    }
    if (!data.contains("purchasedCostumes") || !data["purchasedCostumes"].is_object()) {
        return "purchasedCostumes";
    }
    for (const json& list : data["purchasedCostumes"]) {
        if (!list.is_array()) return "purchasedCostumes list";
        for (const json& item : list) {
            if (!item.is_string()) return "purchasedCostumes item";
        }
    }
    if (!data.contains("bonus") || !data["bonus"].is_object()) return "bonus";
    // The key itself is returned as the name of the fault, for example "hints".
    for (const char* type : {"skips", "hourGlasses", "hints", "batteries"}) {
        if (!data["bonus"].contains(type) || !isCount(data["bonus"][type])) return type;
    }
    // "DailyChallenge" is not in this list, so a document without it passes.
    for (const char* id : {"Addition", "Subtraction", "Multiplication", "Division", "Percentage",
                           "Number_Search", "Mixed_Bag", "Counting"}) {
        if (!data.contains(id) || !data[id].is_object()) return id;
        const json& game = data[id];
        for (const char* level : {"userLevel", "playingLevel"}) {
            // The path joins the id and the field, for example "Addition.userLevel".
            if (!game.contains(level) || !isLevelText(game[level]))
                return std::string(id) + "." + level;
        }
        if (!game.contains("scoreData") || !game["scoreData"].is_object())
            return std::string(id) + ".scoreData";
        // The returned path leaves out the middle part: a bad high score gives
        // "Addition.highScore".
        for (const char* score : {"highScore", "roundScore"}) {
            if (!game["scoreData"].contains(score) || !isCount(game["scoreData"][score])) {
                return std::string(id) + "." + score;
            }
        }
    }
    // Unknown extra fields are not looked for, so a document that has them can still pass.
    return "";
}
