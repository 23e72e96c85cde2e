// A power-up on a game screen's bar: its picture with the player's count beside it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Button.h"

class PowerUpButton : public engine::Button {
public:
    // Named `name`, its count label after that name and "Count"; at least `minSize` high so a
    // finger finds it.
    PowerUpButton(const std::string& name, const std::string& textureName, const std::string& font,
                  float fontSize, float iconHeight, float minSize);

    void setCount(std::int64_t count);
};
