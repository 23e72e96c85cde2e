#include "models/vo/MultiplicationVO.h"

#include <utility>

MultiplicationVO::MultiplicationVO(std::string id, std::vector<int> valueArr, std::string level)
    : GameBaseVO(std::move(id), std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(compute(_valueArr))) {}

std::string MultiplicationVO::queText() const { return joinNumbers(_valueArr, " x "); }

double MultiplicationVO::compute(const std::vector<int>& operands) {
    double product = 1;
    for (int operand : operands) product *= operand;
    return product;
}
