/*
 * Sets up MathGameView as the addition game by giving it the subject, the colour and a function
 * that draws a question for a level.
 */
#include "views/gameView/AdditionView.h"

#include "models/SubjectVO.h"
#include "utils/QuestionGenerator.h"

namespace {
std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) {
    return QuestionGenerator::getAdditionVO(level);
}
}  // namespace

AdditionView::AdditionView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : MathGameView(SubjectVO::SUB_ADD, VIEW_COLOR, drawQuestion, std::move(mixedBagVO)) {}
