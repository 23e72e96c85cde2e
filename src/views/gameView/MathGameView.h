// The keypad arithmetic games: the sum is shown as a line of text and the child types the result
// on the number pad before the timer bar runs out. The five game screens differ only in their
// subject, colour and question source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/runtime/Handle.h"
#include "models/GameTable.h"
#include "views/gameView/GameViewBase.h"

class Keypad;

class MathGameView : public GameViewBase {
public:
    static constexpr int HOLD_MS = 300;

    void init() override;
    void progressBarCompleted() override;
    void autoAnswerHandler() override;
    void hintHandler() override;
    void dispose() override;

    // Every "keypat_change" of the pad, and the texts the bulb and the hint feed in.
    void onKeypadKeyHandler(const std::string& text);

    // The correct beginning of `typed` plus the next character of `answer`.
    static std::string hintText(const std::string& answer, const std::string& typed);

    const std::shared_ptr<GameBaseVO>& nowVO() const { return _nowVO; }
    Keypad* keypad() const { return _keypad; }

protected:
    // The game of `row`, asking its questions.
    MathGameView(const GameTable::Row& row, std::shared_ptr<GameBaseVO> mixedBagVO);

private:
    // Lays out the screen once it is on the stage, then asks the first question.
    void build();
    void addkeypad();
    void ask();
    void acceptAnswer();
    void showFeedback(bool isCorrect);
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool afterBonus) override;

    GameTable::QuestionFactory _source;
    Keypad* _keypad = nullptr;
    engine::Quad* _bg = nullptr;
    std::shared_ptr<GameBaseVO> _nowVO;
    bool _hintUsed = false;
    engine::Handle _keypadListener;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
