/*
 * Makes the questions, boards and screens of the games through small free functions whose
 * addresses the rows of GameTable hold. The header only forward-declares the question, board and
 * screen types, so the concrete views are included here and code that reads the table need not
 * include them. A question function serves two paths: a row's makeQuestion points to it, and the
 * keypad boards are handed the same function as their source of questions. None of the functions
 * keeps state.
 */
#include "models/GameTable.h"

#include <utility>

#include "utils/QuestionGenerator.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/CountQuestionBoard.h"
#include "views/gameView/CountView.h"
#include "views/gameView/DivisionView.h"
#include "views/gameView/KeypadQuestionBoard.h"
#include "views/gameView/MixedBagView.h"
#include "views/gameView/MultiplicationView.h"
#include "views/gameView/NumberSearchQuestionBoard.h"
#include "views/gameView/NumberSearchView.h"
#include "views/gameView/PercentageView.h"
#include "views/gameView/SubtractionView.h"

namespace gameFactories {

// Mixed Bag is never asked inside another game, so it always runs its own level check.
std::shared_ptr<GameBaseVO> mixedBagQuestion(const std::string& level, bool) {
    // The second parameter has no name because it is not used, but it must stay: makeQuestion is a
    // plain function pointer that takes both arguments.
    return QuestionGenerator::getMixedBagVO(level);
}
std::shared_ptr<GameBaseVO> additionQuestion(const std::string& level, bool isMixedBag) {
    // The flag goes through unchanged here and in the factories below: additionQuestion("3", true)
    // asks the generator for a level 3 sum without the game's own level check.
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

// The five arithmetic games share one board class and differ only in the question function passed
// to it, so a board and its row's makeQuestion draw from the same source.
std::unique_ptr<QuestionBoard> additionBoard(BoardHost& host) {
    return std::make_unique<KeypadQuestionBoard>(host, additionQuestion);
}
std::unique_ptr<QuestionBoard> subtractionBoard(BoardHost& host) {
    return std::make_unique<KeypadQuestionBoard>(host, subtractionQuestion);
}
std::unique_ptr<QuestionBoard> multiplicationBoard(BoardHost& host) {
    return std::make_unique<KeypadQuestionBoard>(host, multiplicationQuestion);
}
std::unique_ptr<QuestionBoard> divisionBoard(BoardHost& host) {
    return std::make_unique<KeypadQuestionBoard>(host, divisionQuestion);
}
std::unique_ptr<QuestionBoard> percentageBoard(BoardHost& host) {
    return std::make_unique<KeypadQuestionBoard>(host, percentageQuestion);
}
std::unique_ptr<QuestionBoard> countingBoard(BoardHost& host) {
    // Counting has a board class of its own, which takes only the host; countingQuestion is not
    // handed over here.
    return std::make_unique<CountQuestionBoard>(host);
}
std::unique_ptr<QuestionBoard> numberSearchBoard(BoardHost& host) {
    return std::make_unique<NumberSearchQuestionBoard>(host);
}

// Each call builds a new screen, owned by the caller through the base pointer. Mixed Bag has a
// screen although it has no board factory.
std::unique_ptr<GameViewBase> mixedBagScreen() { return std::make_unique<MixedBagView>(); }
std::unique_ptr<GameViewBase> additionScreen() { return std::make_unique<AdditionView>(); }
std::unique_ptr<GameViewBase> subtractionScreen() { return std::make_unique<SubtractionView>(); }
std::unique_ptr<GameViewBase> multiplicationScreen() {
    return std::make_unique<MultiplicationView>();
}
std::unique_ptr<GameViewBase> divisionScreen() { return std::make_unique<DivisionView>(); }
std::unique_ptr<GameViewBase> percentageScreen() { return std::make_unique<PercentageView>(); }
std::unique_ptr<GameViewBase> countingScreen() { return std::make_unique<CountView>(); }
std::unique_ptr<GameViewBase> numberSearchScreen() { return std::make_unique<NumberSearchView>(); }

}  // namespace gameFactories
