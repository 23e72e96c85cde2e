/*
 * Turns one action into a line of commands for the report, with positions and times rounded to
 * whole numbers.
 */
#include "MonkeyAction.h"

#include <cmath>

namespace {
std::string at(engine::Point p) {
    return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}
std::string millis(double value) { return std::to_string(std::lround(value)); }
}  // namespace

// A tap at (100.4, 200.6) aimed at "play" with a pause of 300 ms reads "tap 100 201 (play); wait
// 300". Without an aim the brackets are left out.
std::string MonkeyAction::describe() const {
    std::string text;
    switch (kind) {
        case Kind::Tap:
            text = "tap " + at(from);
            break;
        case Kind::Drag:
            text = "drag " + at(from) + " " + at(to) + " " + millis(this->ms);
            break;
        case Kind::Back:
            text = "key back";
            break;
        case Kind::FocusLostAndGained:
            text = "focus lost; wait " + millis(this->ms) + "; focus gained";
            break;
        case Kind::Wait:
            return "wait " + millis(this->ms);
    }
    if (!aim.empty()) text += " (" + aim + ")";
    return text + "; wait " + millis(pauseMs);
}
