#include "models/GameTable.h"

#include <utility>

#include "utils/QuestionGenerator.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/CountView.h"
#include "views/gameView/DivisionView.h"
#include "views/gameView/MixedBagView.h"
#include "views/gameView/MultiplicationView.h"
#include "views/gameView/NumberSearchView.h"
#include "views/gameView/PercentageView.h"
#include "views/gameView/SubtractionView.h"

namespace {
template <class Screen>
std::unique_ptr<GameViewBase> screen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return std::make_unique<Screen>(std::move(mixedBagVO));
}
}  // namespace

namespace gameFactories {

// Mixed Bag is never asked inside another game, so it always runs its own level check.
std::shared_ptr<GameBaseVO> mixedBagQuestion(const std::string& level, bool) {
    return QuestionGenerator::getMixedBagVO(level);
}
std::shared_ptr<GameBaseVO> additionQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getAdditionVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> subtractionQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getSubtrationVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> multiplicationQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getMultiplicationVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> divisionQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getDivisionVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> percentageQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getPercentageVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> countingQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getCountingVO(level, isMixedBag);
}
std::shared_ptr<GameBaseVO> numberSearchQuestion(const std::string& level, bool isMixedBag) {
    return QuestionGenerator::getNumberSearchVO(level, isMixedBag);
}

// Mixed Bag never embeds itself: its screen takes no question.
std::unique_ptr<GameViewBase> mixedBagScreen(std::shared_ptr<GameBaseVO>) {
    return std::make_unique<MixedBagView>();
}
std::unique_ptr<GameViewBase> additionScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<AdditionView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> subtractionScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<SubtractionView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> multiplicationScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<MultiplicationView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> divisionScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<DivisionView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> percentageScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<PercentageView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> countingScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<CountView>(std::move(mixedBagVO));
}
std::unique_ptr<GameViewBase> numberSearchScreen(std::shared_ptr<GameBaseVO> mixedBagVO) {
    return screen<NumberSearchView>(std::move(mixedBagVO));
}

}  // namespace gameFactories
