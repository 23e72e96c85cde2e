// A difference question: the first operand less every other one.
#pragma once

#include <string>
#include <vector>

#include "models/vo/ArithmeticVO.h"

class SubtractionVO : public ArithmeticVO {
public:
    SubtractionVO(std::string id, std::vector<int> valueArr, std::string level);

    // The operands joined with " - ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);
};
