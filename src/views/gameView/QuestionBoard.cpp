/*
 * Holds the steps that game boards share: passing a wrong try to the practice record, and marking
 * the coming answer as given by a power-up.
 */
#include "views/gameView/QuestionBoard.h"

#include "models/PracticeRecord.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"

void QuestionBoard::noteWrongTry(const std::string& given) {
    PracticeRecord::getInstance().wrongTry(given);
}

void QuestionBoard::noteSkip() {
    _isAutoAns = true;
    if (UserDataModel::getInstance().getBonus(UserDataModel::BONUS_SKIP) == 0) return;
    SoundManager::getInstance().playSoundOnceById("Eureka");
}

void QuestionBoard::noteHint() {
    SoundManager::getInstance().playSoundOnceById("Hint");
    _isAutoAns = true;
}
