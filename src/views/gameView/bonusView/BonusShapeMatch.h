// The shape match puzzle: four tinted shapes in a row and, under them, their four outlines in
// shuffled order; every shape goes onto the outline of its own shape and tint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "utils/GameStyle.h"
#include "views/gameView/bonusView/BonusPiecePuzzle.h"

class BonusShapeMatch : public BonusPiecePuzzle {
public:
    static constexpr std::uint32_t COLOR = 0x855FA8;
    static constexpr const char* BONUS_NAME = "shape matching";
    static constexpr std::array<const char*, 6> SHAPES = {"square",  "pentagon", "star",
                                                          "diamond", "circle",   "triangle"};
    static constexpr std::array<std::uint32_t, 6> TINTS = GameStyle::SHAPE_TINTS;
    static constexpr int PIECE_COUNT = 4;

    // One of the 36 pairings of a shape and a tint.
    struct Kind {
        std::string shape;
        std::uint32_t tint;
        std::string pieceTexture() const { return "shape-" + shape + ".png"; }
        std::string outlineTexture() const { return "shape-" + shape + "-border.png"; }
        bool operator==(const Kind&) const = default;
    };
    // Every kind, shape by shape, the tints in order within each shape.
    static std::vector<Kind> allKinds();

    explicit BonusShapeMatch(int level);

    std::string puzzleName() const override { return "shapeMatch"; }
    // The kinds of the puzzle under way, in pick order (piece i's kind is kinds()[i]).
    const std::vector<Kind>& kinds() const { return _kinds; }

protected:
    void layOut() override;
    std::string bonusName() const override { return BONUS_NAME; }

private:
    static std::vector<Kind> pickKinds();

    std::vector<Kind> _kinds;
};
