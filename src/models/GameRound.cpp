/*
 * Keeps the lives, the answer streak and the asked questions itself, and takes scores and levels
 * from UserDataModel. The order around an answer matters: answerStarts() notes the unlocked level,
 * score() may raise it, and nextQuestion() then has moveToLevelOf() compare against the note.
 * speedUpStep() and checkDailyChallenge() read the running score, so they belong after score().
 */
#include "models/GameRound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "models/LevelConfig.h"
#include "models/PowerUpTable.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"

namespace {
constexpr std::array<double, 5> kSpeedFactors = {1, 0.8, 0.6, 0.5, 0.4};

UserDataModel& userData() { return UserDataModel::getInstance(); }

int levelNumber(const std::string& level) { return std::atoi(level.c_str()); }

const LevelConfig::Level& levelRow(const std::string& level) {
    const LevelConfig::Level* row = LevelConfig::getLevelConfig().find(level);
    // An unknown level falls back to level "1", which is dereferenced unchecked, so the level
    // table must always contain it.
    return row ? *row : *LevelConfig::getLevelConfig().find("1");
}

// The power-up kind a daily challenge's prize adds to, or nullptr for coins.
const char* bonusOfPrize(const std::string& prizeType) {
    const PowerUpTable::Row* powerUp = PowerUpTable::forPrize(prizeType);
    return powerUp ? powerUp->key : nullptr;
}
}  // namespace

// _viewId is declared before _level and so is set first; the level lookup must use the member, as
// the parameter has already been moved from.
GameRound::GameRound(std::string viewId, std::shared_ptr<SpeedUpRecord> faster)
    : _viewId(std::move(viewId)),
      _level(userData().getPlayingLevel(_viewId)),
      _faster(std::move(faster)) {}

double GameRound::questionSeconds(int count) {
    // The clamp keeps the index inside the five factors: a count of 3 gives 10 * 0.5 = 5 seconds,
    // and a count of 7 is treated as 4 and gives 4 seconds.
    double factor = kSpeedFactors[static_cast<std::size_t>(std::clamp(count, 0, 4))];
    return std::round(BASE_QUESTION_SECONDS * factor);
}

void GameRound::start() { UserModel::getInstance().startRound(); }

std::int64_t GameRound::highScore() const { return userData().getHighScore(_viewId); }

std::int64_t GameRound::runningScore() const { return userData().getRoundScore(_viewId); }

double GameRound::questionTime() const {
    return questionSeconds(_faster->count) * SettingsManager::getInstance().settings().paceFactor();
}

double GameRound::questionPointsOf(const std::string& gameId) {
    return levelRow(userData().getPlayingLevel(gameId)).points;
}

void GameRound::asked(std::shared_ptr<GameBaseVO> question) {
    _asked.push_back(std::move(question));
}

// Zero is a multiple too, so this is also true before the first asked() and right after
// forgetAsked().
bool GameRound::bonusStageDue() const { return _asked.size() % BONUS_EVERY == 0; }

void GameRound::answerStarts() { _unlockedBeforeAnswer = userData().getuserLevel(_viewId); }

void GameRound::score(const GameBaseVO& question, std::int64_t points) {
    userData().setScore(question, points);
}

void GameRound::loseLife() { _lives = std::max(0, _lives - 1); }

bool GameRound::moveToLevelOf(const GameBaseVO& question) {
    _level = userData().getPlayingLevel(question.id());
    // Levels are texts but are compared as numbers; as text, "10" would sort below "9". Going back
    // to a level already unlocked gives false.
    return levelNumber(question.level()) > levelNumber(_unlockedBeforeAnswer);
}

GameRound::Notice GameRound::unlockNotice() const {
    // The coins were stored with the raised level, in the same write.
    return {"Level " + _level + " unlocked",
            std::to_string(UserDataModel::LEVEL_UNLOCK_COINS) + " coins", "coin.png"};
}

GameRound::SpeedUp GameRound::speedUpStep() {
    SpeedUp step;
    double score = static_cast<double>(runningScore());
    std::string level = userData().getPlayingLevel(_viewId);
    std::vector<double> marks = levelRow(level).fasterMarks();
    // The record remembers which level its count belongs to. The mark check below still runs after
    // a restart, so one call can set both flags.
    if (_faster->level != level) {
        _faster->level = level;
        _faster->count = 0;
        step.startedOver = true;
    }
    // The count doubles as the index of the next mark. With marks 50, 100 and 150, count 0 and
    // score 120, this call makes it 1, the next call 2, and a third waits for 150.
    auto count = static_cast<std::size_t>(_faster->count);
    if (count >= marks.size() || score < marks[count]) return step;
    ++_faster->count;
    step.passed = true;
    return step;
}

std::optional<GameRound::Notice> GameRound::checkDailyChallenge(bool isCorrect) {
    std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
    UserModel& player = UserModel::getInstance();
    // Answers in another game, or after the challenge is locked, return before the streak is
    // touched.
    if (challenge->subject() != _viewId || player.lockDailyChallenge()) return std::nullopt;
    // Right, right, wrong, right leaves a streak of 1. It is updated before the test below so that
    // the current answer counts.
    _correctStreak = isCorrect ? _correctStreak + 1 : 0;
    bool complete = challenge->type() == DailyChallengeVO::TYPE_ROW
                        ? _correctStreak == challenge->count()
                        : runningScore() >= challenge->count();
    if (!complete) return std::nullopt;
    // The prize and the mark of the challenge it pays for are one write, so a stop before the
    // lock below can neither lose the prize nor pay it twice.
    userData().claimDailyPrize(DailyChallenges::challengeKey(*challenge),
                               bonusOfPrize(challenge->prizeType()), challenge->prizeAmount());
    player.lockDailyChallenge(true);
    return Notice{"Challenge complete",
                  std::to_string(challenge->prizeAmount()) + " " + challenge->prizeName(),
                  challenge->prizeType() + ".png"};
}
