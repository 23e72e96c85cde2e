// A percentage question: the first operand per cent of the second.
#pragma once

#include <string>
#include <vector>

#include "models/vo/ArithmeticVO.h"

class PercentageVO : public ArithmeticVO {
public:
    PercentageVO(std::string id, std::vector<int> valueArr, std::string level);

    // The first operand, "% of " and the second.
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);
};
