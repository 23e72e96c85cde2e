// One subject of the catalogue: a game or the daily challenge, with its tile's look.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class SubjectVO {
public:
    static constexpr const char* SUB_ADD = "Addition";
    static constexpr const char* SUB_SUBTRACT = "Subtraction";
    static constexpr const char* SUB_MULTIPLY = "Multiplication";
    static constexpr const char* SUB_DIVIDE = "Division";
    static constexpr const char* SUB_ODDEVEN = "Number_Search";
    static constexpr const char* SUB_123 = "Counting";
    static constexpr const char* SUB_PERCENT = "Percentage";
    static constexpr const char* SUB_MISC = "Mixed_Bag";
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
