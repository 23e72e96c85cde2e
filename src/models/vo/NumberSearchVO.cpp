/*
 * Shuffles the board once, at construction, and spaces out the answer list for display.
 */
#include "models/vo/NumberSearchVO.h"

#include <utility>

#include "utils/MathRandom.h"

NumberSearchVO::NumberSearchVO(std::vector<int> valueArr, std::string queText, std::string level)
    : GameBaseVO(ID, std::move(level)),
      _valueArr(std::move(valueArr)),
      _queText(std::move(queText)) {
    // The signed cast makes an empty board start at -1 and skip the loop.
    for (int i = static_cast<int>(_valueArr.size()) - 1; i > 0; --i) {
        std::swap(_valueArr[i], _valueArr[MathRandom::randRange(0, i)]);
    }
}

std::string NumberSearchVO::answerShown() const {
    std::string numbers = _ans;
    // Resumes past the comma just written back, which would otherwise be found forever.
    for (std::size_t at = numbers.find(','); at != std::string::npos;
         at = numbers.find(',', at + 2)) {
        numbers.replace(at, 1, ", ");
    }
    return _queText + ": " + numbers;
}
