// The part of the question loop each game writes for itself: how it draws a question, puts the
// next one in place under the feedback panel and asks it. The game screen runs the rest of the
// loop (feedback, level change, bonus rhythm) the same way for every game.
#pragma once

#include <memory>
#include <string>

#include "models/vo/GameBaseVO.h"

class QuestionBoard {
public:
    virtual ~QuestionBoard() = default;

    // The question asked now, or answered last.
    virtual const GameBaseVO& question() const = 0;
    virtual std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) = 0;
    // Takes `next` as the question to ask and shows it, still under the panel.
    virtual void putNext(std::shared_ptr<GameBaseVO> next) = 0;
    // Asks the question put in place; `afterBonus` when a bonus stage ran before it.
    virtual void askNext(bool afterBonus) = 0;

protected:
    QuestionBoard() = default;
    QuestionBoard(const QuestionBoard&) = default;
    QuestionBoard& operator=(const QuestionBoard&) = default;
};
