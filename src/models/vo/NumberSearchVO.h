// A number search board: twelve numbers in random order, the instruction, and the numbers that
// meet it.
#pragma once

#include <string>
#include <vector>

#include "models/GameTable.h"
#include "models/vo/GameBaseVO.h"

class NumberSearchVO : public GameBaseVO {
public:
    static constexpr const char* ID = GameTable::NUMBER_SEARCH.subjectId;

    // Shuffles the board it is given.
    NumberSearchVO(std::vector<int> valueArr, std::string queText, std::string level);

    const std::vector<int>& valueArr() const { return _valueArr; }
    std::string queText() const override { return _queText; }
    // Every board number that meets the instruction, in board order, joined with commas.
    const std::string& ans() const override { return _ans; }
    // The instruction and the numbers that meet it: "odd numbers: 3, 5, 7".
    std::string answerShown() const override;
    void setAns(std::string ans) { _ans = std::move(ans); }
    // How many of them the player must find.
    int maxAns() const { return _maxAns; }
    void setMaxAns(int maxAns) { _maxAns = maxAns; }

private:
    std::vector<int> _valueArr;
    std::string _queText;
    std::string _ans;
    int _maxAns = 0;
};
