/*
 * Shows one tile for each player in the roster and reports which one was tapped. The title is
 * placed first, since its bottom edge limits the space for which the grid is chosen; the tiles are
 * then sized from that grid and filled with a dressed character and a name. A tile's index is the
 * player's position in the roster from layout to event, so the roster's order must not change
 * while the view is up.
 */
#include "views/WhoIsPlayingView.h"

#include <algorithm>
#include <cmath>

#include "com/customise/PindoCharacter.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "models/PindoFur.h"
#include "models/PlayerRoster.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kGap = 0.03f;          // of the stage width
constexpr float kPindoOfTile = 0.78f;  // the dressed Pindo's height, of its tile's
constexpr float kNameOfTile = 0.12f;   // the name's line, of its tile's height
constexpr float kPindoAspect = 0.8f;   // a dressed Pindo's width to its height, about
constexpr float kTitleSize = 22;
constexpr float kNameSize = 16;
constexpr double kTileLighten = 0.55;  // how much white goes into the fur's colour of a tile

// Moves each colour channel the given share of the way to white: at 0.55 a channel of 100 becomes
// 100 + 155 * 0.55, rounded to 185, while 255 stays 255. Bits above the lowest 24 are dropped.
std::uint32_t lighter(std::uint32_t colour, double white) {
    auto channel = [&](int shift) {
        double value = (colour >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround(value + (255 - value) * white)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

WhoIsPlayingView::WhoIsPlayingView() { setName("whoIsPlaying"); }

void WhoIsPlayingView::build() {
    const engine::Stage& stage = *this->stage();
    // Added first so that the background lies behind the title and tiles.
    addChild(
        std::make_unique<engine::Quad>(stage.stageWidth(), stage.stageHeight(), GameStyle::SKY));
    const float top = addTitle();
    const int count = static_cast<int>(PlayerRoster::getInstance().players().size());
    const Grid grid = gridFor(count, top);
    for (int i = 0; i < count; ++i) addTile(i, grid, top);
}

// Returns where the tiles may begin: the title's bottom edge plus one margin. The height is read
// after the text is set.
float WhoIsPlayingView::addTitle() {
    const float W = stage()->stageWidth();
    auto title = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTitleSize * fontScale(),
                                                  {}, 0xFFFFFF, "center", W);
    title->setName("whoIsPlayingTitle");
    title->setText(TITLE);
    title->setTouchable(false);
    title->setPosition(0, GameStyle::MENU_MARGIN * W);
    engine::Label* added = addChild(std::move(title));
    return added->y() + added->height() + GameStyle::MENU_MARGIN * W;
}

// The columns and rows that give the tallest Pindo for `count` tiles in the space under `top`.
WhoIsPlayingView::Grid WhoIsPlayingView::gridFor(int count, float top) const {
    const float W = stage()->stageWidth(), H = stage()->stageHeight();
    const float gap = kGap * W, width = W - 2 * GameStyle::MENU_MARGIN * W,
                height = H - top - GameStyle::MENU_MARGIN * W;
    Grid best;
    // Starts below any real height so that the first layout is taken. With no players the loop
    // does not run, and no tile uses the grid returned.
    float tallest = -1;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up, so 5 players in 3 columns need (5 + 2) / 3 = 2 rows.
        const int rows = (count + columns - 1) / columns;
        Grid grid{columns, rows, (width - gap * (columns - 1)) / columns,
                  (height - gap * (rows - 1)) / rows};
        // The character is limited by the cell's height or its width, whichever is tighter. For 2
        // players in a space of 900 by 500, gaps left out, one column gives min(195, 1012) = 195
        // and two columns give min(390, 506) = 390, so two win. On a tie the layout with fewer
        // columns stays.
        const float pindo =
            std::min(grid.cellHeight * kPindoOfTile, grid.cellWidth * 0.9f / kPindoAspect);
        if (pindo > tallest) {
            tallest = pindo;
            best = grid;
        }
    }
    return best;
}

void WhoIsPlayingView::addTile(int index, const Grid& grid, float top) {
    const float W = stage()->stageWidth(), gap = kGap * W;
    const PlayerVO& player = PlayerRoster::getInstance().players()[static_cast<std::size_t>(index)];
    auto tile = std::make_unique<engine::Button>();
    tile->clearStyleProvider();
    tile->setName(TILE_NAME_PREFIX + std::to_string(index));
    // The resting tile has the pale shade and the pressed one the full fur colour, so a touch
    // shows as a darker tile.
    tile->setFlatSkin(lighter(PindoFur::swatch(player.colour), kTileLighten));
    tile->setDownSkin(std::make_unique<engine::Quad>(1, 1, PindoFur::swatch(player.colour)));
    tile->setWidth(grid.cellWidth);
    tile->setHeight(grid.cellHeight);
    // The last row's tiles sit in the middle when it is not full.
    const int row = index / grid.columns, column = index % grid.columns;
    // With 5 tiles in 3 columns, the second row has min(3, 5 - 3) = 2, so its width is two cells
    // and one gap, and it is centred by that width.
    const int inRow =
        std::min(grid.columns, static_cast<int>(PlayerRoster::getInstance().players().size()) -
                                   row * grid.columns);
    const float rowWidth = inRow * grid.cellWidth + (inRow - 1) * gap;
    tile->setPosition((W - rowWidth) / 2 + column * (grid.cellWidth + gap),
                      top + row * (grid.cellHeight + gap));
    engine::Button* added = addChild(std::move(tile));
    // On the stage before it is dressed: the character builds and dresses itself there.
    auto content = std::make_unique<engine::Sprite>();
    // The pointer is taken before the move and stays usable because the button now owns the
    // sprite.
    engine::Sprite* holder = content.get();
    added->setIcon(std::move(content));
    fillTile(index, grid, *holder);
    // The index is captured by value, as the listener outlives this call.
    _taps.push_back(added->addEventListener(engine::kEventTriggered, [this, index](engine::Event&) {
        SoundManager::getInstance().playSoundOnceById("NextButton");
        dispatchEventWith(CHILD_CHOSEN, index);
    }));
    _tiles.push_back(added);
}

// The dressed Pindo scaled into the tile, the name under it.
void WhoIsPlayingView::fillTile(int index, const Grid& grid, engine::Sprite& holder) {
    const PlayerRoster& roster = PlayerRoster::getInstance();
    const PlayerVO& player = roster.players()[static_cast<std::size_t>(index)];
    auto* pindo = holder.addChild(std::make_unique<PindoCharacter>(
        PindoFur::bodyTexture(player.colour), roster.costumesOf(index)));
    // Measured with the costume on, because what is worn changes the bounds.
    const engine::Rect dressed = pindo->getBounds(&holder);
    // Empty bounds would mean dividing by zero below. The tile then has neither a fitted character
    // nor a name, but it can still be tapped.
    if (dressed.width <= 0 || dressed.height <= 0) return;
    // A player without a name gets the name's room for the character: in a cell 200 high it may be
    // 156 tall instead of 132.
    const float nameRoom = player.name.empty() ? 0 : kNameOfTile;
    const float scale = std::min(grid.cellHeight * (kPindoOfTile - nameRoom) / dressed.height,
                                 grid.cellWidth * 0.9f / dressed.width);
    pindo->setScale(scale);
    // The bounds need not start at the character's origin. With a left edge at -20 and a scale of
    // 0.5, x becomes 10, which puts that edge at 0.
    pindo->setPosition(-dressed.x * scale, -dressed.y * scale);
    if (player.name.empty()) return;
    auto name = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kNameSize * fontScale(), {},
                                                 0x2D2340, "center", grid.cellWidth * 0.9f);
    name->setName("childName_" + std::to_string(index));
    name->setText(player.name);
    name->setTouchable(false);
    // Comes after the text is set, since the fit depends on it.
    ViewHelper::fitToWidth(*name, grid.cellWidth * 0.9f);
    // Centres the name's line under the character. The line may be the wider one: with 150 for the
    // character and 180 for the line, x is -15.
    name->setPosition((dressed.width * scale - grid.cellWidth * 0.9f) / 2,
                      dressed.height * scale + grid.cellHeight * 0.02f);
    holder.addChild(std::move(name));
}
