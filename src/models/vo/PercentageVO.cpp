#include "models/vo/PercentageVO.h"

#include <utility>

PercentageVO::PercentageVO(std::string id, std::vector<int> valueArr, std::string level)
    : GameBaseVO(std::move(id), std::move(level)),
      _valueArr(std::move(valueArr)),
      _ans(numberText(compute(_valueArr))) {}

std::string PercentageVO::queText() const {
    return numberText(operandAt(_valueArr, 0)) + "% of " + numberText(operandAt(_valueArr, 1));
}

double PercentageVO::compute(const std::vector<int>& operands) {
    // Dividing the whole product by 100 gives the real nearest the exact answer, so its text is the
    // exact decimal ("2.4"); a product with 0.01 can carry a rounding error into the text.
    return operandAt(operands, 0) * operandAt(operands, 1) / 100;
}
