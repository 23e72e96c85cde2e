#include "models/vo/AdditionVO.h"

#include <utility>

AdditionVO::AdditionVO(std::string id, std::vector<int> valueArr, std::string level)
    : GameBaseVO(std::move(id), std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(compute(_valueArr))) {}

std::string AdditionVO::queText() const { return joinNumbers(_valueArr, " + "); }

double AdditionVO::compute(const std::vector<int>& operands) {
    double sum = 0;
    for (int operand : operands) sum += operand;
    return sum;
}
