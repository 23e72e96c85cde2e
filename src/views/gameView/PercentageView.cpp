/*
 * Runs the shared keypad game on percentage sums, handing MathGameView its subject, its colour and
 * a function that draws one question for a level.
 */
#include "views/gameView/PercentageView.h"

#include "models/SubjectVO.h"
#include "utils/QuestionGenerator.h"

namespace {
std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) {
    return QuestionGenerator::getPercentageVO(level);
}
}  // namespace

PercentageView::PercentageView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(SubjectVO::SUB_PERCENT, VIEW_COLOR, drawQuestion, std::move(mixedBagVO)) {}
