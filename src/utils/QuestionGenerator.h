// Makes one question record per call for a game and a level text "1" to "6". Outside the Mixed
// Bag every call also runs the level check, whose playing level is its only lasting effect.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "models/vo/AdditionVO.h"
#include "models/vo/CountingVO.h"
#include "models/vo/DivisionVO.h"
#include "models/vo/MixedBagVO.h"
#include "models/vo/MultiplicationVO.h"
#include "models/vo/NumberSearchVO.h"
#include "models/vo/PercentageVO.h"
#include "models/vo/SubtractionVO.h"

class QuestionGenerator {
public:
    QuestionGenerator() = delete;

    // The kinds of number search board, in the order of their draw.
    static constexpr std::array<const char*, 5> NUMBER_SEARCH_KINDS = {
        "findGreaterThen", "findLessThen", "findMultipleOf", "findOdd", "findEven"};
    // Each draws its operands at `level`, then (unless isMixedBag) runs the level check, then
    // builds the record with the level kept: the operands belong to `level` while the record may
    // carry the next one. A level text other than "1" to "6" is taken as "1".
    static std::shared_ptr<AdditionVO> getAdditionVO(const std::string& level,
                                                     bool isMixedBag = false);
    static std::shared_ptr<SubtractionVO> getSubtrationVO(const std::string& level,
                                                          bool isMixedBag = false);
    static std::shared_ptr<MultiplicationVO> getMultiplicationVO(const std::string& level,
                                                                 bool isMixedBag = false);
    static std::shared_ptr<DivisionVO> getDivisionVO(const std::string& level,
                                                     bool isMixedBag = false);
    static std::shared_ptr<PercentageVO> getPercentageVO(const std::string& level,
                                                         bool isMixedBag = false);
    static std::shared_ptr<CountingVO> getCountingVO(const std::string& level,
                                                     bool isMixedBag = false);
    static std::shared_ptr<NumberSearchVO> getNumberSearchVO(const std::string& level,
                                                             bool isMixedBag = false);
    // Checks the Mixed Bag's level first, then makes the chosen game's record at the level kept
    // without that game's own check, so its playing level is left alone.
    static std::shared_ptr<MixedBagVO> getMixedBagVO(const std::string& level);

    // The level after `level` when the subject's running score has reached the level's
    // threshold, else `level`; stored as the subject's playing level either way. Level 6 is the
    // last.
    static std::string getAndCheckLevel(const std::string& id, const std::string& level);

private:
    // The level the record carries: the one passed in for the Mixed Bag, else the checked one.
    static std::string keptLevel(const std::string& id, const std::string& level, bool isMixedBag);
};
