// A number label that counts up to a new value in about ten 100 ms ticks of its clock, with the
// counter sound.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Label;
}

class NumberSequenceTextField : public engine::Sprite {
public:
    static constexpr double TICK_MS = 100;

    // Shows `startValue` as plain digits in the bitmap font `fontName` at `fontSize`.
    NumberSequenceTextField(std::int32_t startValue, bool playSound, const std::string& fontName,
                            float fontSize, std::uint32_t color, const std::string& align);
    ~NumberSequenceTextField() override;

    // Counts from the start value to `targetValue`, then raises "complete"; raises it at once
    // when the two are equal. A count still running is dropped.
    void startSequence(std::int32_t targetValue);

    void setPlaySound(bool playSound) { _playSound = playSound; }
    // Accepted for its callers' sake: every count chooses its own step.
    void setSpeed([[maybe_unused]] int speed) {}

    const std::string& text() const;
    std::int32_t startValue() const { return _startValue; }
    int step() const { return _step; }
    bool isCounting() const { return _counting; }
    // The label sizes itself to the text; give it a box width for the alignment to act within.
    engine::Label* label() const { return _label; }

private:
    void tick();
    void startTicking();
    void stopTicking();
    void show(const std::string& text);

    std::int32_t _startValue;
    std::int32_t _targetValue = 0;
    double _counter = 0;
    int _step = 1;
    bool _playSound;
    bool _counting = false;
    bool _soundOn = false;
    engine::Label* _label = nullptr;
    engine::Handle _timer;
};
