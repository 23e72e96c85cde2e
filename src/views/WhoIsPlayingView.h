// "Who's playing?": the Pindo of every child on the device, dressed as that child last left it,
// each on a tile large enough for a small finger ("child_0" to "child_3"), with the name a
// grown-up gave under it. Nothing to read is needed: a child finds their own Pindo. A tap
// raises "child_chosen" with the child's index; the root view does the rest.
#pragma once

#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
}

class WhoIsPlayingView : public engine::Sprite {
public:
    static constexpr const char* CHILD_CHOSEN = "child_chosen";
    static constexpr const char* TITLE = "who's playing?";
    static constexpr const char* TILE_NAME_PREFIX = "child_";

    // Builds itself, from PlayerRoster, the first time it is put on the stage.
    WhoIsPlayingView();

    const std::vector<engine::Button*>& tiles() const { return _tiles; }

private:
    struct Grid {
        int columns = 1, rows = 1;
        float cellWidth = 0, cellHeight = 0;
    };
    void build();
    float addTitle();
    Grid gridFor(int count, float top) const;
    void addTile(int index, const Grid& grid, float top);
    void fillTile(int index, const Grid& grid, engine::Sprite& holder);

    std::vector<engine::Button*> _tiles;
    std::vector<engine::Handle> _taps;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
