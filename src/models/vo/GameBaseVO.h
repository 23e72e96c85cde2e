// A question of a game at a level, with the outcome the game screen gives it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/vo/BaseVO.h"

class GameBaseVO : public BaseVO {
public:
    GameBaseVO(std::string id, std::string level);

    const std::string& level() const { return _level; }
    bool isAnsCorrect() const { return _isAnsCorrect; }
    void setIsAnsCorrect(bool correct) { _isAnsCorrect = correct; }

    // The answer as text; the games compare what the player gives with it letter for letter.
    virtual const std::string& ans() const = 0;
    // The question as shown; records whose screen draws the question itself give an empty text.
    virtual std::string queText() const { return {}; }
    // The fact the question practises, as a grown-up reads it in the report ("7 + 8").
    virtual std::string factText() const { return queText(); }
    // The question with its right answer, as shown after a miss ("7 + 8 = 15").
    virtual std::string answerShown() const { return queText() + " = " + ans(); }

protected:
    // The shortest decimal text that reads back as the number: "15", "0.4".
    static std::string numberText(double number);
    // The operand at that position; a missing one counts as 0.
    static double operandAt(const std::vector<int>& operands, std::size_t position);
    static std::string joinNumbers(const std::vector<int>& numbers, std::string_view separator);

private:
    std::string _level;
    bool _isAnsCorrect = false;
};
