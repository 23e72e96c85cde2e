// A sum question: its operands added up.
#pragma once

#include <string>
#include <vector>

#include "models/vo/ArithmeticVO.h"

class AdditionVO : public ArithmeticVO {
public:
    AdditionVO(std::string id, std::vector<int> valueArr, std::string level);

    // The operands joined with " + ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);
};
