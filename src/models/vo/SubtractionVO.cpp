/*
 * Takes the later operands from the first, in double, for the base constructor to store.
 */
#include "models/vo/SubtractionVO.h"

#include <utility>

SubtractionVO::SubtractionVO(std::string id, std::vector<int> valueArr, std::string level)
    : ArithmeticVO(std::move(id), std::move(valueArr), std::move(level), compute) {}

std::string SubtractionVO::queText() const { return joinNumbers(valueArr(), " - "); }

double SubtractionVO::compute(const std::vector<int>& operands) {
    // An empty list gives 0; otherwise [10, 3, 2] goes 10, 7, 5.
    double difference = operands.empty() ? 0 : operands.front();
    for (std::size_t i = 1; i < operands.size(); ++i) difference -= operands[i];
    return difference;
}
