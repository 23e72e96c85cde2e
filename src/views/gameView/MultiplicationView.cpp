/*
 * Runs the shared keypad game on multiplication sums, handing MathGameView its subject, its colour
 * and a function that draws one question for a level.
 */
#include "views/gameView/MultiplicationView.h"

#include "models/SubjectVO.h"
#include "utils/QuestionGenerator.h"

namespace {
std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) {
    return QuestionGenerator::getMultiplicationVO(level);
}
}  // namespace

MultiplicationView::MultiplicationView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(SubjectVO::SUB_MULTIPLY, VIEW_COLOR, drawQuestion, std::move(mixedBagVO)) {}
