/*
 * Runs the shared keypad game on subtraction sums, handing MathGameView its subject, its colour
 * and a function that draws one question for a level.
 */
#include "views/gameView/SubtractionView.h"

#include "models/SubjectVO.h"
#include "utils/QuestionGenerator.h"

namespace {
std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) {
    return QuestionGenerator::getSubtrationVO(level);
}
}  // namespace

SubtractionView::SubtractionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(SubjectVO::SUB_SUBTRACT, VIEW_COLOR, drawQuestion, std::move(mixedBagVO)) {}
