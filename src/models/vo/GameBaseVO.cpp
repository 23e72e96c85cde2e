#include "models/vo/GameBaseVO.h"

#include <charconv>
#include <utility>

GameBaseVO::GameBaseVO(std::string id, std::string level)
    : BaseVO(std::move(id)), _level(std::move(level)) {}

std::string GameBaseVO::numberText(double number) {
    // Fixed notation: the shortest form alone would write 100000 as "1e+05". Room for the
    // longest double in fixed form (over 300 digits).
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

double GameBaseVO::operandAt(const std::vector<int>& operands, std::size_t position) {
    return position < operands.size() ? operands[position] : 0;
}

std::string GameBaseVO::joinNumbers(const std::vector<int>& numbers, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}
