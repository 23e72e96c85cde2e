/*
 * Runs a round from a fresh board to its reward. Starting clears the old round, lets the subclass
 * lay out outlines and pieces, then starts the timer. A drop, a hint and a skip all move pieces
 * with the same slide to the outline, and a solved board is judged by where the pieces stand, not
 * by a count of correct drops. Solving, skipping and running out of time all finish in endPuzzle,
 * which clears the board before showing the reward panel.
 */
#include "views/gameView/bonusView/BonusPiecePuzzle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/LocalClock.h"
#include "engine/display/Sprite.h"
#include "events/AppViewEvents.h"
#include "models/UserDataModel.h"
#include "utils/Analytics.h"
#include "utils/SoundManager.h"
#include "views/gameView/bonusView/BonusPiece.h"

std::vector<engine::Rect> BonusPiecePuzzle::gridCells(const engine::Rect& area, int columns,
                                                      int rows, float gap) {
    // Gaps lie only between cells: a width of 320 with 3 columns and a gap of 10 gives (320 - 20)
    // / 3 = 100, so cells start at 0, 110 and 220 from the area's left edge.
    const float width = (area.width - gap * float(columns - 1)) / float(columns);
    const float height = (area.height - gap * float(rows - 1)) / float(rows);
    std::vector<engine::Rect> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back({area.x + float(column) * (width + gap),
                             area.y + float(row) * (height + gap), width, height});
        }
    }
    return cells;
}

float BonusPiecePuzzle::scaleForCell(const engine::Rect& cell, const engine::Rect& size) {
    // For a 100 by 100 cell and a 50 by 100 picture, the width allows 85 / 50 = 1.7 but the height
    // only 1, so the scale is 1.
    const float byWidth = cell.width * (1 - CELL_MARGIN) / size.width;
    const float byHeight = cell.height / size.height;
    return std::min(byWidth, byHeight);
}

engine::DisplayObject* BonusPiecePuzzle::addOutline(
    std::unique_ptr<engine::DisplayObject> outline) {
    outline->setName("outline_" + std::to_string(_outlines.size()));
    outline->setTouchable(false);
    engine::DisplayObject* added = _board->addChild(std::move(outline));
    _outlines.push_back(added);
    return added;
}

BonusPiece* BonusPiecePuzzle::addPiece(std::unique_ptr<engine::DisplayObject> content,
                                       std::size_t index, engine::Point home) {
    // The outline must have been added already: at() throws for an index that has none.
    auto piece = std::make_unique<BonusPiece>(std::move(content), _outlines.at(index));
    piece->setName("piece_" + std::to_string(index));
    piece->setHome(home);
    piece->setOnDropped([this](BonusPiece& dropped) { pieceDropped(dropped); });
    BonusPiece* added = _board->addChild(std::move(piece));
    _pieces.push_back(added);
    return added;
}

void BonusPiecePuzzle::startPuzzle() {
    clearPuzzle();
    auto board = std::make_unique<engine::Sprite>();
    board->setName("bonusBoard");
    _board = addChild(std::move(board));
    layOut();
    resetTimerBar();
    beginTiming();
    dispatchEventWith(AppViewEvents::GAME_VIEW_LAUNCHED);
}

void BonusPiecePuzzle::clearPuzzle() {
    _skipEnd.reset();
    _hintCheck.reset();
    _skipUnderWay = false;
    _hintUnderWay = false;
    // Both lists hold plain pointers to children of the board, so they are emptied before those
    // children are removed.
    _pieces.clear();
    _outlines.clear();
    if (_board) {
        _board->removeChildren();
        // This can be reached from a piece's slide callback, through doneCheck and endPuzzle, so
        // the board is handed over for later disposal rather than destroyed here.
        if (auto board = removeChild(_board)) engine::disposeLater(std::move(board));
        _board = nullptr;
    }
}

void BonusPiecePuzzle::pieceDropped(BonusPiece& piece) {
    if (dropsOn(piece.getBounds(_board), piece.outline().getBounds(_board))) {
        SoundManager::getInstance().playSoundOnceById("ShapeCorrect");
        // Keeps a new touch from stopping the slide, and marks the piece as placed so that a hint
        // passes it over.
        piece.setTouchable(false);
        piece.slideToOutline(DROP_SLIDE_SECONDS, [this] { doneCheck(); });
        return;
    }
    piece.slideHome(DROP_SLIDE_SECONDS);
    SoundManager::getInstance().playSoundOnceById("ShapeWrong");
    wrongMove();
}

void BonusPiecePuzzle::doneCheck() {
    // A piece still sliding makes this false, so with several on their way it is the last arrival
    // that ends the puzzle.
    const bool solved = std::all_of(_pieces.begin(), _pieces.end(),
                                    [](const BonusPiece* piece) { return piece->isAtOutline(); });
    if (solved) endPuzzle(true);
}

void BonusPiecePuzzle::skipPuzzle() {
    if (_skipUnderWay) return;
    // The bonus is spent only after the check above, so a second tap during a skip costs nothing.
    if (getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    _skipUnderWay = true;
    pauseTimerBar();
    for (BonusPiece* piece : _pieces) {
        piece->setTouchable(false);
        piece->slideToOutline(SKIP_SLIDE_SECONDS);
    }
    // The 1000 ms wait outlasts the 0.5 s slides, so the pieces are seen in place before the board
    // is cleared.
    _skipEnd = clock().after(SKIP_END_MS, [this] {
        _skipEnd.reset();
        _skipUnderWay = false;
        endPuzzle(true);
    });
}

void BonusPiecePuzzle::hintPuzzle() {
    if (_hintUnderWay) return;
    if (getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    _hintUnderWay = true;
    // A piece let go on its outline is on its way there already.
    auto next = std::find_if(_pieces.begin(), _pieces.end(), [](const BonusPiece* piece) {
        return piece->touchable() && !piece->isAtOutline();
    });
    if (next != _pieces.end()) (*next)->slideToOutline(DROP_SLIDE_SECONDS);
    // The hint's slide has no arrival callback, so this check, well after its 0.2 s, is what ends
    // a puzzle that the hint completes.
    _hintCheck = clock().after(HINT_CHECK_MS, [this] {
        _hintCheck.reset();
        _hintUnderWay = false;
        doneCheck();
    });
}

void BonusPiecePuzzle::timeOut() { endPuzzle(false); }

void BonusPiecePuzzle::endPuzzle(bool solved) {
    clearPuzzle();
    // Only a solved or skipped puzzle earns coins; the panel and the analytics event follow a
    // time-out too.
    if (solved) {
        SoundManager::getInstance().playSoundOnceById("Right");
        UserDataModel::getInstance().addCoins(REWARD_COINS);
    }
    showRewardPanel();
    Analytics::send(GAME_BONUS_ATTEMPTED, {{"bonusName", bonusName()}});
}
