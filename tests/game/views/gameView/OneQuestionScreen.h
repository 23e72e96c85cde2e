// A game screen asking one question of a test's choosing on the board of its game, the way every
// game screen asks its first question; it keeps the answers the board tells it instead of
// playing their feedback.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "models/GameTable.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/QuestionBoard.h"

class OneQuestionScreen : public GameViewBase {
public:
    OneQuestionScreen(const GameTable::Row& game, std::shared_ptr<GameBaseVO> question)
        : GameViewBase(game.subjectId, game.color),
          _question(std::move(question)),
          _board(useBoard(game.makeBoard(host()))) {}

    void init() override {
        _board.restart(_question);
        launchThen([this] { _board.askFirst(); });
    }

    template <class Board>
    Board& board() const {
        return dynamic_cast<Board&>(_board);
    }
    // The answers told so far, true for a right one; a time-out tells a wrong one.
    const std::vector<bool>& answers() const { return _answers; }

protected:
    void answerFeedback(const GameBaseVO&, bool isCorrect, ChallengeCheck) override {
        _answers.push_back(isCorrect);
    }

private:
    std::shared_ptr<GameBaseVO> _question;
    QuestionBoard& _board;
    std::vector<bool> _answers;
};
