#include "models/vo/DivisionVO.h"

#include <cmath>
#include <utility>

DivisionVO::DivisionVO(std::string id, std::vector<int> valueArr, std::string level)
    : GameBaseVO(std::move(id), std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(compute(_valueArr))) {}

std::string DivisionVO::queText() const { return joinNumbers(_valueArr, " / "); }

double DivisionVO::compute(const std::vector<int>& operands) {
    return std::trunc(operandAt(operands, 0) / operandAt(operands, 1));
}
