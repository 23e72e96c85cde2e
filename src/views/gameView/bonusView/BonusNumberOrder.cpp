/*
 * Builds a puzzle of numbered circles that belong in a row of outlines, in rising or falling
 * order. layOut() picks the direction, draws the numbers and sorts them, so that a number's index
 * in _numbers is also the index of its outline. A grid of two rows holds the outlines below and
 * the pieces, in random places, above. What happens when a piece is moved is left to
 * BonusPiecePuzzle, which gets both through addOutline() and addPiece().
 */
#include "views/gameView/bonusView/BonusNumberOrder.h"

#include <algorithm>
#include <functional>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/MathRandom.h"
#include "utils/ViewHelper.h"
#include "views/gameView/bonusView/BonusPiece.h"

namespace {
constexpr float kGridWidth = 0.81f;  // of the timer bar's width
constexpr float kGridHeight = 0.3f;  // of the stage height
constexpr float kGridGap = 0.5f;
constexpr float kPieceAlpha = 0.5f;
constexpr float kNumberSize = 22;  // times the font scale factor
constexpr float kOrderSize = 18;

constexpr float kNumberFill = 0.56f;  // of the circle's width, at most: inside its ring
constexpr float kShadowOffset = 1.5f;
constexpr std::uint32_t kShadowColor = 0x000000;
constexpr float kShadowAlpha = 0.3f;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }

std::unique_ptr<engine::Image> circle(const std::string& name, const engine::Rect& cell) {
    auto image =
        std::make_unique<engine::Image>(AssetLoader::getInstance().assets().getTexture(name));
    // Measured in the image's own coordinates, which gives its unscaled size. An image without a
    // size is left as it is, since no scale can be worked out from zero.
    const engine::Rect size = image->getBounds(image.get());
    if (size.width > 0 && size.height > 0) {
        image->setScale(BonusPiecePuzzle::scaleForCell(cell, size));
    }
    return image;
}

}  // namespace

// Works on its own copy of the numbers. An order other than HIGH_TO_LOW sorts upwards: 3, 9, 5
// becomes 9, 5, 3 for HIGH_TO_LOW and 3, 5, 9 otherwise.
std::vector<int> BonusNumberOrder::sortedFor(std::vector<int> numbers, const std::string& order) {
    if (order == HIGH_TO_LOW) {
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
    } else {
        std::sort(numbers.begin(), numbers.end());
    }
    return numbers;
}

BonusNumberOrder::BonusNumberOrder(int level) : BonusPiecePuzzle(level, COLOR) {}

void BonusNumberOrder::layOut() {
    _order = MathRandom::randRange(0, 1) == 0 ? HIGH_TO_LOW : LOW_TO_HIGH;
    _numbers = sortedFor(MathRandom::getUniqueRandNums(0, MAX_NUMBER, PIECE_COUNT), _order);

    // The grid is centred on the stage: at a stage height of 600 it is 180 high and runs from y =
    // 210 to 390.
    const float width = kGridWidth * timerBarBounds().width;
    const float height = kGridHeight * stageHeight();
    const engine::Rect grid{(stageWidth() - width) / 2, (stageHeight() - height) / 2, width,
                            height};
    const std::vector<engine::Rect> cells = gridCells(grid, PIECE_COUNT, 2, kGridGap);

    for (int i = 0; i < PIECE_COUNT; ++i) {
        // The first PIECE_COUNT cells are the top row, so this offset reaches cell i of the bottom
        // row.
        const engine::Rect& cell = cells[std::size_t(PIECE_COUNT + i)];
        auto outline = circle("shape-circle-border.png", cell);
        outline->setPosition(cell.x + (cell.width - outline->width()) / 2,
                             cell.y + cell.height - outline->height());
        addOutline(std::move(outline));
    }
    // Each piece in turn takes one of the top cells still free.
    std::vector<engine::Rect> freeCells(cells.begin(), cells.begin() + PIECE_COUNT);
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
        // The range shrinks with each cell taken out, so no two pieces share a cell. This relies
        // on there being no more numbers than top cells.
        const auto at = static_cast<std::size_t>(
            MathRandom::randRange(0, static_cast<int>(freeCells.size()) - 1));
        const engine::Rect cell = freeCells[at];
        freeCells.erase(freeCells.begin() + static_cast<std::ptrdiff_t>(at));
        // The piece carries its sorted index i, not its cell's, so its place in the order is known
        // wherever it lands.
        addPiece(numberedCircle(_numbers[i], cell), i,
                 {cell.x + cell.width / 2, cell.y + cell.height / 2});
    }
    addOrderLabel(grid);
}

std::unique_ptr<engine::DisplayObject> BonusNumberOrder::numberedCircle(int value,
                                                                        const engine::Rect& cell) {
    auto piece = std::make_unique<engine::Sprite>();
    engine::Image* picture = piece->addChild(circle("shape-circle.png", cell));
    picture->setAlpha(kPieceAlpha);
    // A soft shadow keeps the white number readable on the pale circle.
    const std::pair<const char*, float> layers[] = {{"pieceNumberShadow", kShadowOffset},
                                                    {"pieceNumber", 0}};
    // The shadow comes first in the list, so the white number is added after it and drawn on top.
    for (const auto& [name, offset] : layers) {
        auto number = ViewHelper::getPreFormattedLabel(
            Fonts::myriadProBold, kNumberSize * fontScale(), {}, GameStyle::WHITE, "center");
        number->setText(std::to_string(value));
        number->setName(name);
        // Touches on the digits pass through to the circle beneath.
        number->setTouchable(false);
        ViewHelper::fitToWidth(*number, kNumberFill * picture->width());
        engine::Label* label = piece->addChild(std::move(number));
        // Uses the size of the text after fitting, so long numbers are centred too; the shadow
        // ends up 1.5 units further right and down.
        label->setPosition((picture->width() - label->textWidth()) / 2 + offset,
                           (picture->height() - label->textHeight()) / 2 + offset);
        if (offset != 0) {
            label->setColor(kShadowColor);
            label->setAlpha(kShadowAlpha);
        }
    }
    return piece;
}

void BonusNumberOrder::addOrderLabel(const engine::Rect& grid) {
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kOrderSize * fontScale(),
                                                  {}, GameStyle::WHITE, "center");
    label->setText(_order);
    label->setName("orderLabel");
    label->setTouchable(false);
    // Fitted before it is placed, because the position is worked out from the text's size.
    ViewHelper::fitToWidth(*label, grid.width);
    const float gridBottom = grid.y + grid.height;
    // Halfway between the grid's bottom and the timer bar's top, which expects the bar below the
    // grid: 390 and 450 give 420.
    const float middle = (gridBottom + timerBarBounds().y) / 2;
    label->setPosition((stageWidth() - label->textWidth()) / 2, middle - label->textHeight() / 2);
    board().addChild(std::move(label));
}
