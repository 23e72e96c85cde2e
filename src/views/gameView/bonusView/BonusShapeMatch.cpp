/*
 * Fills the puzzle board with a random set of tinted shapes and their outlines. layOut picks the
 * kinds, then walks them in the same order for outlines and for pieces, so that equal indexes
 * belong together. Only the outlines' cells are shuffled, while the pieces stand in pick order;
 * dragging, checking and ending are left to the base class.
 */
#include "views/gameView/bonusView/BonusShapeMatch.h"

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "services/QuestionService.h"
#include "utils/AssetLoader.h"
#include "utils/MathRandom.h"
#include "views/gameView/bonusView/BonusPiece.h"

namespace {
// Must equal PIECE_COUNT: layOut gives each piece its own cell in the top row and each outline its
// own cell in the bottom row.
constexpr int kColumns = 4;
constexpr float kGridHeight = 0.3f;  // of the stage height

// A tinted picture scaled to fill `cell` and centred on the cell's middle.
std::unique_ptr<engine::Image> pictureInCell(const std::string& name, std::uint32_t tint,
                                             const engine::Rect& cell) {
    auto image =
        std::make_unique<engine::Image>(AssetLoader::getInstance().assets().getTexture(name));
    image->setColor(tint);
    // The bounds are in the image's own space, before scaling, and so is the pivot set from them
    // below. Half of this size is therefore the middle at whatever scale.
    const engine::Rect size = image->getBounds(image.get());
    // An empty picture keeps its scale, since scaleForCell would divide by zero.
    if (size.width > 0 && size.height > 0) {
        image->setScale(BonusPiecePuzzle::scaleForCell(cell, size));
    }
    image->setPivot(size.width / 2, size.height / 2);
    image->setPosition(cell.x + cell.width / 2, cell.y + cell.height / 2);
    return image;
}

engine::Point middle(const engine::Rect& cell) {
    return {cell.x + cell.width / 2, cell.y + cell.height / 2};
}

}  // namespace

std::vector<BonusShapeMatch::Kind> BonusShapeMatch::allKinds() {
    std::vector<Kind> kinds;
    for (const char* shape : SHAPES) {
        for (std::uint32_t tint : TINTS) kinds.push_back({shape, tint});
    }
    return kinds;
}

BonusShapeMatch::BonusShapeMatch(int level) : BonusPiecePuzzle(level, COLOR) {}

// Draws without putting back, from 36 kinds, then 35, 34 and 33, so no kind comes twice. Two picks
// may still share a shape or a tint, which is why a match needs both.
std::vector<BonusShapeMatch::Kind> BonusShapeMatch::pickKinds() {
    std::vector<Kind> remaining = allKinds();
    std::vector<Kind> picked;
    for (int i = 0; i < PIECE_COUNT; ++i) {
        const auto at = static_cast<std::size_t>(
            QuestionService::randomRange(0, static_cast<double>(remaining.size() - 1)));
        picked.push_back(remaining[at]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

void BonusShapeMatch::layOut() {
    _kinds = pickKinds();
    const engine::Rect& bar = timerBarBounds();
    const float height = kGridHeight * stageHeight();
    // Cells 0 to 3 are the top row and 4 to 7 the bottom row. On a stage 1000 high the grid is 300
    // high and starts at 350, which centres it.
    const std::vector<engine::Rect> cells =
        gridCells({bar.x, (stageHeight() - height) / 2, bar.width, height}, kColumns, 2);

    // Each outline in turn takes one of the bottom cells still free.
    std::vector<engine::Rect> freeCells(cells.begin() + kColumns, cells.end());
    for (const Kind& kind : _kinds) {
        const auto at = static_cast<std::size_t>(
            MathRandom::randRange(0, static_cast<int>(freeCells.size()) - 1));
        addOutline(pictureInCell(kind.outlineTexture(), kind.tint, freeCells[at]));
        freeCells.erase(freeCells.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        auto picture = pictureInCell(_kinds[i].pieceTexture(), _kinds[i].tint, cells[i]);
        // The picture moves to its piece's origin, because addPiece puts the piece itself at the
        // cell's middle. Keeping the cell position as well would shift the picture twice.
        picture->setPosition(0, 0);
        addPiece(std::move(picture), i, middle(cells[i]));
    }
}
