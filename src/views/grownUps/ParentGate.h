// The gate in front of the grown-ups' corner: a number from 100 to 999 written in words, to be
// typed in digits on the game's keypad and confirmed. A child who cannot read the words passes
// only by chance; three wrong tries close the gate. Built once; each opening draws a new number.
#pragma once

#include <functional>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Label;
}
class Keypad;

class ParentGate : public engine::Sprite {
public:
    static constexpr int MAX_TRIES = 3;
    static constexpr int LOWEST = 100;
    static constexpr int HIGHEST = 999;
    static constexpr const char* PROMPT = "type this number in digits:";

    // `passed` runs when the number was typed, `closed` when the gate closes without it (three
    // wrong tries or its back button). The gate hides itself before either runs.
    ParentGate(std::function<void()> passed, std::function<void()> closed);

    // Draws a new number and forgets earlier tries; call before each showing.
    void open();
    int number() const { return _number; }
    int triesLeft() const { return MAX_TRIES - _wrongTries; }

private:
    void build();
    void addPrompt(float top);
    void addKeypad(float bottom);
    float addOkButton();
    void confirm();
    void showPrompt();
    void close();

    std::function<void()> _passed, _closed;
    int _number = LOWEST;
    int _wrongTries = 0;
    engine::Label* _words = nullptr;
    engine::Label* _prompt = nullptr;
    Keypad* _keypad = nullptr;
    engine::Handle _back, _ok;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
