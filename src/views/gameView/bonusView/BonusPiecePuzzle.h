// What both bonus puzzles do with their pieces: a board of outlines and pieces, a piece that
// counts only on its own outline, the done check, the skip that places every piece, the hint
// that places the next one, the time-out, and the end with its reward and analytics event.
// A puzzle lays out its board and names its analytics bonus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "views/gameView/bonusView/BaseBonusGame.h"

namespace engine {
class DisplayObject;
class Sprite;
}  // namespace engine
class BonusPiece;

class BonusPiecePuzzle : public BaseBonusGame {
public:
    static constexpr const char* GAME_BONUS_ATTEMPTED = "GAME_BONUS_ATTEMPTED";
    static constexpr double DROP_SLIDE_SECONDS = 0.2;
    static constexpr double SKIP_SLIDE_SECONDS = 0.5;
    static constexpr int SKIP_END_MS = 1000;
    static constexpr int HINT_CHECK_MS = 800;
    // Pictures fill their cell less this share of its width.
    static constexpr float CELL_MARGIN = 0.15f;

    using BaseBonusGame::BaseBonusGame;

    // The pieces in the order the hint takes them; piece i belongs on outline i.
    const std::vector<BonusPiece*>& pieces() const { return _pieces; }
    bool isSkipUnderWay() const { return _skipUnderWay; }
    bool isHintUnderWay() const { return _hintUnderWay; }

    // The cells of a grid of `columns` by `rows` in `area`, `gap` apart, row by row.
    static std::vector<engine::Rect> gridCells(const engine::Rect& area, int columns, int rows,
                                               float gap = 0);
    // The scale at which a picture `size` fills a cell: its width less the margin, or its
    // height when that is the smaller.
    static float scaleForCell(const engine::Rect& cell, const engine::Rect& size);

protected:
    // The puzzle's layout on a new, empty board: it adds outlines first, then pieces.
    virtual void layOut() = 0;
    // The `bonusName` of the analytics event.
    virtual std::string bonusName() const = 0;

    engine::Sprite& board() { return *_board; }
    engine::DisplayObject* addOutline(std::unique_ptr<engine::DisplayObject> outline);
    // A piece for outline `index` (the index of addOutline's call), at `home`.
    BonusPiece* addPiece(std::unique_ptr<engine::DisplayObject> content, std::size_t index,
                         engine::Point home);

    void startPuzzle() override;
    void clearPuzzle() override;
    void skipPuzzle() override;
    void hintPuzzle() override;
    void timeOut() override;

private:
    void pieceDropped(BonusPiece& piece);
    void doneCheck();
    void endPuzzle(bool solved);

    engine::Sprite* _board = nullptr;
    std::vector<engine::DisplayObject*> _outlines;
    std::vector<BonusPiece*> _pieces;
    bool _skipUnderWay = false;
    bool _hintUnderWay = false;
    engine::Handle _skipEnd, _hintCheck;
};
