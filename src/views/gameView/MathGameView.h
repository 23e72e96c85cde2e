// The keypad arithmetic games: the game screen with a keypad board asking the game's questions.
// The five game screens differ only in their subject, colour and question source.
#pragma once

#include <memory>
#include <string>

#include "models/GameTable.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/KeypadQuestionBoard.h"

class Keypad;

class MathGameView : public GameViewBase {
public:
    static constexpr int HOLD_MS = KeypadQuestionBoard::HOLD_MS;

    // Every "keypat_change" of the pad, and the texts the bulb and the hint feed in.
    void onKeypadKeyHandler(const std::string& text) { _questions.onKeypadKeyHandler(text); }

    static std::string hintText(const std::string& answer, const std::string& typed) {
        return KeypadQuestionBoard::hintText(answer, typed);
    }

    const std::shared_ptr<GameBaseVO>& nowVO() const { return _questions.nowVO(); }
    Keypad* keypad() const { return _questions.keypad(); }

protected:
    // The game of `row`, asking its questions.
    explicit MathGameView(const GameTable::Row& row);

private:
    KeypadQuestionBoard& _questions;
};
