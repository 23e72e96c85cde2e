/*
 * Turns a worn picture's record into a JSON object, with position and scale as nested x and y
 * objects.
 */
#include "com/customise/data/DressingPartInfo.h"

#include <nlohmann/json.hpp>

nlohmann::json DressingPartInfo::toJson() const {
    return {{"id", id},
            {"name", name},
            {"graphic", graphic},
            {"categoryId", categoryId},
            {"position", {{"x", position.x}, {"y", position.y}}},
            {"scale", {{"x", scale.x}, {"y", scale.y}}}};
}
