// Keys for typing a short name without the device's keyboard: the letters A to Z, a space and a
// delete key ("letter_A" ... "letter_Z", "letter_space", "letter_delete") in rows that fit the
// width given, and the text typed so far: each word starts with a capital, the other letters are
// small, and spaces never come first or twice. Raises "change" after each key.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class LetterKeys : public engine::Sprite {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* KEY_NAME_PREFIX = "letter_";

    // Keys of `keyColour` with white letters, in rows at most `width` wide; at most `maxLength`
    // characters are kept. Builds itself the first time it is put on the stage.
    LetterKeys(float width, std::size_t maxLength, std::uint32_t keyColour);

    const std::string& text() const { return _text; }
    // Cut to the longest text kept.
    void setText(std::string text);

private:
    void build();
    void press(const std::string& key);

    float _width;
    std::size_t _maxLength;
    std::uint32_t _keyColour;
    std::string _text;
    std::vector<engine::Handle> _taps;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
