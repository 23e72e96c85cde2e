// What the player looks at, as the monkey reports it: the screen the driver's state names (with
// the game's subject or the bonus puzzle), and the named screens and pop-ups shown over it.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace engine {
class DisplayObject;
}

class ScreenKind {
public:
    // The driver's screen with the game's subject or the bonus puzzle: "home", "game Addition",
    // "bonus BonusShapeMatch", ...
    static std::string underneath(const nlohmann::json& state);
    // The names of the screens and pop-ups shown anywhere under `root` (itself and its ancestors
    // visible).
    static std::set<std::string> shownOver(const engine::DisplayObject& root);
    // The topmost of both: a pop-up or a menu screen if one shows, else what is underneath.
    static std::string current(const nlohmann::json& state, const engine::DisplayObject& root);
};
