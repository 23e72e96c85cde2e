// A percentage question: the first operand per cent of the second.
#pragma once

#include <string>
#include <vector>

#include "models/vo/GameBaseVO.h"

class PercentageVO : public GameBaseVO {
public:
    PercentageVO(std::string id, std::vector<int> valueArr, std::string level);

    const std::vector<int>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _ans; }
    // The first operand, "% of " and the second.
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);

    std::vector<int> _valueArr;
    std::string _ans;
};
