// A container with a value attached (a price, a number), so a tile carries what it stands for.
#pragma once

#include <any>

#include "engine/display/Sprite.h"

class SpriteWithData : public engine::Sprite {
public:
    std::any data;
};
