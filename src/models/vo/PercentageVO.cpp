#include "models/vo/PercentageVO.h"

#include <utility>

PercentageVO::PercentageVO(std::string id, std::vector<int> valueArr, std::string level)
    : ArithmeticVO(std::move(id), std::move(valueArr), std::move(level), compute) {}

std::string PercentageVO::queText() const {
    return numberText(operandAt(valueArr(), 0)) + "% of " + numberText(operandAt(valueArr(), 1));
}

double PercentageVO::compute(const std::vector<int>& operands) {
    // Dividing the whole product by 100 gives the real nearest the exact answer, so its text is the
    // exact decimal ("2.4"); a product with 0.01 can carry a rounding error into the text.
    return operandAt(operands, 0) * operandAt(operands, 1) / 100;
}
