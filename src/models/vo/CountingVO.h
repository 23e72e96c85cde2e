// A counting question: [c, d, w], c target shapes and d others on the board, and w a third
// answer button; the answer is c.
#pragma once

#include <string>
#include <vector>

#include "models/GameTable.h"
#include "models/vo/GameBaseVO.h"

class CountingVO : public GameBaseVO {
public:
    static constexpr const char* ID = GameTable::COUNTING.subjectId;

    CountingVO(std::vector<int> valueArr, std::string level);

    const std::vector<int>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _ans; }
    std::string factText() const override { return "count " + _ans; }
    std::string answerShown() const override { return "there were " + _ans; }

private:
    std::vector<int> _valueArr;
    std::string _ans;
};
