/*
 * Shows a number and counts it up to a target on a repeating timer, with an optional sound.
 * startSequence() works out the step and starts the timer, and tick() advances the counter until
 * it reaches the target, then raises the completion event. The start value moves to the target
 * only at that point, so a count restarted midway begins again from the old start value.
 */
#include "controls/NumberSequenceTextField.h"

#include <cmath>

#include "engine/animation/LocalClock.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Label.h"
#include "events/AppEvent.h"
#include "utils/SoundManager.h"

namespace {

engine::HorizontalAlign alignOf(const std::string& align) {
    if (align == "center") return engine::HorizontalAlign::Center;
    if (align == "right") return engine::HorizontalAlign::Right;
    return engine::HorizontalAlign::Left;
}

}  // namespace

NumberSequenceTextField::NumberSequenceTextField(std::int32_t startValue, bool playSound,
                                                 const std::string& fontName, float fontSize,
                                                 std::uint32_t color, const std::string& align)
    : _startValue(startValue), _playSound(playSound) {
    setName("numberSequenceTextField");
    engine::TextFormat format;
    format.font = fontName;
    format.size = fontSize;
    format.color = color;
    format.align = alignOf(align);
    auto label = std::make_unique<engine::Label>(std::to_string(startValue), format);
    label->clearStyleProvider();
    _label = addChild(std::move(label));
}

// Ends the counter sound too if the label is destroyed in the middle of a count.
NumberSequenceTextField::~NumberSequenceTextField() { stopTicking(); }

const std::string& NumberSequenceTextField::text() const { return _label->text(); }

void NumberSequenceTextField::startSequence(std::int32_t targetValue) {
    if (_startValue == targetValue) {
        dispatchEventWith(AppEvent::COMPLETE);
        return;
    }
    _targetValue = targetValue;
    _counter = _startValue;
    // A tenth of the distance, rounded down: from 0 to 105 the step is 10, and the eleventh tick
    // reaches 110 and shows 105. A distance of 5 would give 0 and never advance, so 1 is used.
    _step = static_cast<int>(std::floor((double(targetValue) - _counter) * 0.1));
    if (_step == 0) _step = 1;
    stopTicking();
    _counting = true;
    startTicking();
}

void NumberSequenceTextField::tick() {
    _counter += _step;
    if (_counter >= _targetValue) {
        // The timer, flag and start value are settled before the event goes out, so a listener may
        // start the next count from it.
        stopTicking();
        _counting = false;
        show(engine::NumberFormat::grouped(std::int64_t{_targetValue}));
        _startValue = _targetValue;
        dispatchEventWith(AppEvent::COMPLETE);
        return;
    }
    show(engine::NumberFormat::grouped(static_cast<std::int64_t>(std::ceil(_counter))));
}

void NumberSequenceTextField::startTicking() {
    _timer = clock().every(TICK_MS, [this] { tick(); });
    if (_playSound) {
        SoundManager::getInstance().playCounterSound();
        _soundOn = true;
    }
}

void NumberSequenceTextField::stopTicking() {
    _timer.reset();
    // Goes by whether this label started the sound, not by _playSound, which may have been
    // switched off during the count.
    if (_soundOn) {
        SoundManager::getInstance().stopCounterSound();
        _soundOn = false;
    }
}

void NumberSequenceTextField::show(const std::string& text) { _label->setText(text); }
