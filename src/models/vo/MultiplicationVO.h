// A product question: its operands multiplied together.
#pragma once

#include <string>
#include <vector>

#include "models/vo/ArithmeticVO.h"

class MultiplicationVO : public ArithmeticVO {
public:
    MultiplicationVO(std::string id, std::vector<int> valueArr, std::string level);

    // The operands joined with " x ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);
};
