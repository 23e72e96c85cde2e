/*
 * Supplies question records with number formatting and operand access that tolerates short lists.
 */
#include "models/vo/GameBaseVO.h"

#include <utility>

#include "engine/runtime/NumberText.h"

GameBaseVO::GameBaseVO(std::string id, std::string level)
    : BaseVO(std::move(id)), _level(std::move(level)) {}

std::string GameBaseVO::numberText(double number) {
    // Fixed notation: the shortest form alone would write 100000 as "1e+05".
    return engine::NumberText::shortest(number);
}

double GameBaseVO::operandAt(const std::vector<int>& operands, std::size_t position) {
    return position < operands.size() ? operands[position] : 0;
}

std::string GameBaseVO::joinNumbers(const std::vector<int>& numbers, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Written before every number but the first: 7 and 8 with " + " give "7 + 8", and an empty
        // list gives empty text.
        if (i > 0) text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}
