/*
 * Addition questions: operands are joined with plus signs for display and summed as a double, so
 * large values cannot overflow an int.
 */
#include "models/vo/AdditionVO.h"

#include <utility>

AdditionVO::AdditionVO(std::string id, std::vector<int> valueArr, std::string level)
    : ArithmeticVO(std::move(id), std::move(valueArr), std::move(level), compute) {}

std::string AdditionVO::queText() const { return joinNumbers(valueArr(), " + "); }

double AdditionVO::compute(const std::vector<int>& operands) {
    double sum = 0;
    for (int operand : operands) sum += operand;
    return sum;
}
