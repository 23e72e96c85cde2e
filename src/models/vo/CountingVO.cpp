/*
 * Takes the first number as the answer: [5, 3, 7] gives "5".
 */
#include "models/vo/CountingVO.h"

#include <utility>

CountingVO::CountingVO(std::vector<int> valueArr, std::string level)
    : GameBaseVO(ID, std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(operandAt(_valueArr, 0))) {}
