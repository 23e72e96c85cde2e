// The part of a game that is its own: how it draws a question, shows it, takes the child's input
// and tells the game screen (its BoardHost) the answer. The screen runs the rest of the loop
// (start and restart, feedback, level change, bonus rhythm, time-out, quitting) the same way for
// every game.
#pragma once

#include <memory>
#include <string>

#include "models/vo/GameBaseVO.h"

class QuestionBoard {
public:
    static constexpr float QUESTION_SIZE = 30;
    // How long a right answer given by a power-up stays in view before the feedback.
    static constexpr int AUTO_ANSWER_HOLD_MS = 1000;

    virtual ~QuestionBoard() = default;

    // Adds the board's controls to the screen once it is on the stage, over the timer bar.
    virtual void addControls() {}
    // The size of the question label's bold type, in points.
    virtual float questionSize() const { return QUESTION_SIZE; }
    // The question label's text before the first question; empty keeps the label hidden.
    virtual std::string restingQuestion() const { return {}; }

    // The question asked now, or answered last.
    virtual const GameBaseVO& question() const = 0;
    virtual std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) = 0;
    // Stops what the question before was doing and takes `first` as the question to ask, at the
    // start of play or when it starts over.
    virtual void restart(std::shared_ptr<GameBaseVO> first) = 0;
    virtual void askFirst() = 0;
    // Takes `next` as the question to ask and shows it, still under the panel.
    virtual void putNext(std::shared_ptr<GameBaseVO> next) = 0;
    // Asks the question put in place; `afterBonus` when a bonus stage ran before it.
    virtual void askNext(bool afterBonus) = 0;

    // The bar ran out: the board takes no more input for the question.
    virtual void timedOut() {}
    // Reports the question as missed, once its time ran out.
    virtual void giveUp() = 0;

    // The power-ups: a skip answers the question, a hint gives part of the answer, and an hour
    // glass refills the bar while the board takes it.
    virtual void skip() {}
    virtual void hint() {}
    virtual bool takesHourGlass() const { return true; }

    // Drops what the board still holds, before its screen goes.
    virtual void dispose() {}

protected:
    QuestionBoard() = default;
    QuestionBoard(const QuestionBoard&) = default;
    QuestionBoard& operator=(const QuestionBoard&) = default;

    // A wrong try at the question asked, `given` the answer tried, for the grown-ups' report.
    static void noteWrongTry(const std::string& given);
    // The sound of a power-up spent, which also marks the answer as given by it.
    void noteSkip();
    void noteHint();

    // Set by a skip or a hint, until the input it gave has been taken.
    bool _isAutoAns = false;
};
