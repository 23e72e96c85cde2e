// A division question: the first operand divided by the second, the fraction cut off.
#pragma once

#include <string>
#include <vector>

#include "models/vo/ArithmeticVO.h"

class DivisionVO : public ArithmeticVO {
public:
    DivisionVO(std::string id, std::vector<int> valueArr, std::string level);

    // The operands joined with " / ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);
};
