// A division question: the first operand divided by the second, the fraction cut off.
#pragma once

#include <string>
#include <vector>

#include "models/vo/GameBaseVO.h"

class DivisionVO : public GameBaseVO {
public:
    DivisionVO(std::string id, std::vector<int> valueArr, std::string level);

    const std::vector<int>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _ans; }
    // The operands joined with " / ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);

    std::vector<int> _valueArr;
    std::string _ans;
};
