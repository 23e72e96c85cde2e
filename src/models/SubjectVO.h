// One subject of the catalogue: a game or the daily challenge, with its tile's look.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "models/GameTable.h"
class SubjectVO {
public:
    static constexpr const char* SUB_ADD = GameTable::ADDITION.subjectId;
    static constexpr const char* SUB_SUBTRACT = GameTable::SUBTRACTION.subjectId;
    static constexpr const char* SUB_MULTIPLY = GameTable::MULTIPLICATION.subjectId;
    static constexpr const char* SUB_DIVIDE = GameTable::DIVISION.subjectId;
    static constexpr const char* SUB_ODDEVEN = GameTable::NUMBER_SEARCH.subjectId;
    static constexpr const char* SUB_123 = GameTable::COUNTING.subjectId;
    static constexpr const char* SUB_PERCENT = GameTable::PERCENTAGE.subjectId;
    static constexpr const char* SUB_MISC = GameTable::MIXED_BAG.subjectId;
    static constexpr const char* SUB_DAILY_CHALLENGE = "DailyChallenge";

    SubjectVO(std::string id, std::string name, std::uint32_t color, std::string icon)
        : id(std::move(id)), name(std::move(name)), color(color), icon(std::move(icon)) {}

    const std::string id;
    // The title shown on the intro screen and in the level browser.
    const std::string name;
    // 0xRRGGBB, the background of the subject's tile and screens.
    const std::uint32_t color;
    // A picture name in the asset store, or a text the tile shows when there is no such picture.
    const std::string icon;
};
