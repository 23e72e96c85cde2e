/*
 * Divides the first operand by the second for the base constructor to store as text.
 */
#include "models/vo/DivisionVO.h"

#include <cmath>
#include <utility>

DivisionVO::DivisionVO(std::string id, std::vector<int> valueArr, std::string level)
    : ArithmeticVO(std::move(id), std::move(valueArr), std::move(level), compute) {}

std::string DivisionVO::queText() const { return joinNumbers(valueArr(), " / "); }

double DivisionVO::compute(const std::vector<int>& operands) {
    // operandAt() returns doubles, so trunc does the cutting, toward zero: -7 / 2 gives -3.
    return std::trunc(operandAt(operands, 0) / operandAt(operands, 1));
}
