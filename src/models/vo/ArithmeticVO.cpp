/*
 * Works the answer out from the stored operands, whose member is declared first and so initialised
 * first.
 */
#include "models/vo/ArithmeticVO.h"

#include <utility>

ArithmeticVO::ArithmeticVO(std::string id, std::vector<int> valueArr, std::string level,
                           Computation compute)
    : GameBaseVO(std::move(id), std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(compute(_valueArr))) {}
