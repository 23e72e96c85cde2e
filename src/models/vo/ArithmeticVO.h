// The part the five keypad sums share: their operands and the answer worked out from them once.
#pragma once

#include <string>
#include <vector>

#include "models/vo/GameBaseVO.h"

class ArithmeticVO : public GameBaseVO {
public:
    using Computation = double (*)(const std::vector<int>& operands);

    const std::vector<int>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _ans; }

protected:
    // `compute` gives the answer of `valueArr`, written as its shortest decimal text.
    ArithmeticVO(std::string id, std::vector<int> valueArr, std::string level, Computation compute);

private:
    std::vector<int> _valueArr;
    std::string _ans;
};
