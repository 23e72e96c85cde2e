// What one worn picture is and where it sits on the character; the dressing list that the
// player state model keeps is made of these.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/display/Geometry.h"

struct DressingPartInfo {
    int id = 0;
    // The category ("hat", "mustache", "specs" or "tie").
    std::string name;
    // The costume's name.
    std::string graphic;
    int categoryId = -1;
    // The picture's x and y on the character, and its horizontal and vertical scale.
    engine::Point position;
    engine::Point scale{1, 1};

    // {"id", "name", "graphic", "categoryId", "position": {"x", "y"}, "scale": {"x", "y"}}.
    nlohmann::json toJson() const;
};
