/*
 * Multiplies in double, so a product past the int range does not overflow.
 */
#include "models/vo/MultiplicationVO.h"

#include <utility>

MultiplicationVO::MultiplicationVO(std::string id, std::vector<int> valueArr, std::string level)
    : ArithmeticVO(std::move(id), std::move(valueArr), std::move(level), compute) {}

std::string MultiplicationVO::queText() const { return joinNumbers(valueArr(), " x "); }

double MultiplicationVO::compute(const std::vector<int>& operands) {
    // Starting from 1 leaves a single operand unchanged; an empty list also gives 1.
    double product = 1;
    for (int operand : operands) product *= operand;
    return product;
}
