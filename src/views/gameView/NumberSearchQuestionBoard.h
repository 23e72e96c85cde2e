// The board of the Number Search game: an instruction such as "find 3 odd numbers" over twelve
// number buttons. The child selects numbers until enough right ones are selected; a full set of
// selections with wrong ones in it rejects the wrong ones. Only the timer ends a question
// unsolved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Handle.h"
#include "models/vo/NumberSearchVO.h"
#include "views/gameView/NumberSearchBoard.h"
#include "views/gameView/QuestionBoard.h"

class BoardHost;

class NumberSearchQuestionBoard : public QuestionBoard {
public:
    static constexpr float INSTRUCTION_SIZE = 10;
    static constexpr float NUMBER_SIZE = 20;
    static constexpr int REJECT_MS = 200;

    explicit NumberSearchQuestionBoard(BoardHost& host);

    float questionSize() const override { return INSTRUCTION_SIZE; }
    std::string restingQuestion() const override { return " "; }
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void restart(std::shared_ptr<GameBaseVO> first) override;
    void askFirst() override { ask(); }
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool) override { ask(); }
    void timedOut() override;
    void giveUp() override { showFeedback(false); }
    void skip() override;
    void hint() override;
    // A solved question's bar must stay still: a refilled bar would time out a finished one.
    bool takesHourGlass() const override { return _questionRuns; }
    void dispose() override;

    // A press of the button showing `number`: by the player, or by a skip or a hint.
    void pressNumber(const std::string& number);

    bool questionRuns() const { return _questionRuns; }
    const std::shared_ptr<NumberSearchVO>& nowVO() const { return _nowVO; }
    const std::vector<std::string>& rightSelections() const { return _rightSelections; }
    const std::vector<std::string>& wrongSelections() const { return _wrongSelections; }
    NumberSearchBoard* board() const { return _board; }

private:
    void ask();
    void buildBoard();
    void removeBoard();
    bool isAnswer(const std::string& number) const;
    // The answer set's numbers, in board order.
    std::vector<std::string> answerNumbers() const;
    void solve();
    void rejectLater(std::vector<std::string> numbers);
    void clearSelections();
    void holdThenCorrect();
    void showFeedback(bool isCorrect);

    BoardHost& _host;
    NumberSearchBoard* _board = nullptr;
    std::shared_ptr<NumberSearchVO> _nowVO;
    std::vector<std::string> _rightSelections, _wrongSelections;
    bool _questionRuns = false;
    std::vector<engine::Handle> _rejections;
};
