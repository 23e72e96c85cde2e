// A product question: its operands multiplied together.
#pragma once

#include <string>
#include <vector>

#include "models/vo/GameBaseVO.h"

class MultiplicationVO : public GameBaseVO {
public:
    MultiplicationVO(std::string id, std::vector<int> valueArr, std::string level);

    const std::vector<int>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _ans; }
    // The operands joined with " x ".
    std::string queText() const override;

private:
    static double compute(const std::vector<int>& operands);

    std::vector<int> _valueArr;
    std::string _ans;
};
