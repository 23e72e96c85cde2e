/*
 * Sets MathGameView up for division, handing it the subject, the colour and a function that draws
 * a question for a level.
 */
#include "views/gameView/DivisionView.h"

#include "models/SubjectVO.h"
#include "utils/QuestionGenerator.h"

namespace {
std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) {
    return QuestionGenerator::getDivisionVO(level);
}
}  // namespace

DivisionView::DivisionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(SubjectVO::SUB_DIVIDE, VIEW_COLOR, drawQuestion, std::move(mixedBagVO)) {}
