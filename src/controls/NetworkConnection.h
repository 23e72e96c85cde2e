// The small wait panel shown, as a modal pop-up, around a full-screen advertisement: a
// translucent amber strip across the stage reading "please wait...", or another text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"

namespace engine {
class Label;
}

class NetworkConnection : public engine::Sprite {
public:
    static constexpr const char* PLEASE_WAIT = "please wait...";
    static constexpr std::uint32_t COLOR = 0xF1B762;
    static constexpr float ALPHA = 0.75f;
    static constexpr float SIDE_SPACE = 100;  // stage units left beside the strip
    static constexpr float HEIGHT = 100;
    static constexpr float TEXT_SIZE = 20;  // not scaled by the font scale factor
    static constexpr float TEXT_HEIGHT = 27;

    // Builds itself the first time it is put on the stage.
    NetworkConnection();

    void changeText(const std::string& text);
    const std::string& text() const { return _text; }

private:
    void build();

    std::string _text = PLEASE_WAIT;
    engine::Label* _label = nullptr;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
