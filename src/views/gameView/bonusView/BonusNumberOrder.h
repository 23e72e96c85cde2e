// The number order puzzle: three numbered circles to drag onto three empty outlines so that the
// numbers run, from left to right, in the order asked ("high to low" or "low to high").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/gameView/bonusView/BonusPiecePuzzle.h"

class BonusNumberOrder : public BonusPiecePuzzle {
public:
    static constexpr std::uint32_t COLOR = 0xFD607D;
    static constexpr const char* BONUS_NAME = "Ordering Numbers";
    static constexpr const char* HIGH_TO_LOW = "high to low";
    static constexpr const char* LOW_TO_HIGH = "low to high";
    static constexpr int PIECE_COUNT = 3;
    static constexpr int MAX_NUMBER = 99;

    // `numbers` sorted numerically in `order`: from the largest for "high to low".
    static std::vector<int> sortedFor(std::vector<int> numbers, const std::string& order);

    explicit BonusNumberOrder(int level);

    std::string puzzleName() const override { return "numberOrder"; }
    // The puzzle under way: its order and its numbers in that order (number i on outline i).
    const std::string& order() const { return _order; }
    const std::vector<int>& numbers() const { return _numbers; }

protected:
    void layOut() override;
    std::string bonusName() const override { return BONUS_NAME; }

private:
    std::unique_ptr<engine::DisplayObject> numberedCircle(int value, const engine::Rect& cell);
    void addOrderLabel(const engine::Rect& grid);

    std::string _order;
    std::vector<int> _numbers;
};
