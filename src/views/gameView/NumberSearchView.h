// The Number Search game: the game screen with the number search board (an instruction over
// twelve number buttons to select from).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/GameTable.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/NumberSearchQuestionBoard.h"

class NumberSearchView : public GameViewBase {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::NUMBER_SEARCH.color;
    // These follow the board's own constants, so a change there carries over.
    static constexpr float INSTRUCTION_SIZE = NumberSearchQuestionBoard::INSTRUCTION_SIZE;
    static constexpr float NUMBER_SIZE = NumberSearchQuestionBoard::NUMBER_SIZE;
    static constexpr int REJECT_MS = NumberSearchQuestionBoard::REJECT_MS;

    NumberSearchView();

    // Takes the same path as a touch on the button, so pressing a selected number deselects it.
    void pressNumber(const std::string& number) { _questions.pressNumber(number); }

    bool questionRuns() const { return _questions.questionRuns(); }
    const std::shared_ptr<NumberSearchVO>& nowVO() const { return _questions.nowVO(); }
    const std::vector<std::string>& rightSelections() const { return _questions.rightSelections(); }
    const std::vector<std::string>& wrongSelections() const { return _questions.wrongSelections(); }
    // Null before the first question and from a question's end until the next is asked, so check
    // it before use.
    NumberSearchBoard* board() const { return _questions.board(); }

private:
    // Refers to the board handed to useBoard in the constructor. Its full type is kept because the
    // forwards above need members that QuestionBoard lacks.
    NumberSearchQuestionBoard& _questions;
};
