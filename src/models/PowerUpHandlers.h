// What a screen with a power-up bar does when one of its buttons is tapped; the power-up table
// names the handler of each button.
#pragma once

class PowerUpHandlers {
public:
    // The bulb: the question answers itself.
    virtual void autoAnswerHandler() = 0;
    // The hour-glass: the timer starts again, full.
    virtual void hourGlassHandler() = 0;
    // The hint: part of the answer is entered.
    virtual void hintHandler() = 0;

protected:
    ~PowerUpHandlers() = default;
};
