// The Number Search game: an instruction such as "find 3 odd numbers" over a board of twelve
// number buttons. The child selects numbers until enough right ones are selected; a full set of
// selections with wrong ones in it rejects the wrong ones. Only the timer ends a question unsolved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/runtime/Handle.h"
#include "models/GameTable.h"
#include "models/vo/NumberSearchVO.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/NumberSearchBoard.h"

class NumberSearchView : public GameViewBase {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::NUMBER_SEARCH.color;
    static constexpr float INSTRUCTION_SIZE = 10;
    static constexpr float NUMBER_SIZE = 20;
    static constexpr int REJECT_MS = 200;

    // Stand-alone without a question; embedded by Mixed Bag with the question it asks.
    explicit NumberSearchView(std::shared_ptr<GameBaseVO> mixedBagVO = nullptr);

    void init() override;
    void progressBarCompleted() override;
    void autoAnswerHandler() override;
    void hintHandler() override;
    void hourGlassHandler() override;
    void dispose() override;

    // A press of the button showing `number`: by the player, or by a skip or a hint.
    void pressNumber(const std::string& number);

    bool questionRuns() const { return _questionRuns; }
    const std::shared_ptr<NumberSearchVO>& nowVO() const { return _nowVO; }
    const std::vector<std::string>& rightSelections() const { return _rightSelections; }
    const std::vector<std::string>& wrongSelections() const { return _wrongSelections; }
    NumberSearchBoard* board() const { return _board; }

private:
    // Lays out the screen once it is on the stage, then asks the first question.
    void build();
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
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool afterBonus) override;

    engine::Quad* _bg = nullptr;
    NumberSearchBoard* _board = nullptr;
    std::shared_ptr<NumberSearchVO> _nowVO;
    std::vector<std::string> _rightSelections, _wrongSelections;
    bool _questionRuns = false;
    std::vector<engine::Handle> _rejections;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
