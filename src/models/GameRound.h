// The rules of one round of a game, apart from any screen: the lives, the running score, the
// level played and the coins of a level reached for the first time, the speed-up marks, the bonus
// rhythm and the daily challenge. It reads and writes the player's data and shows nothing: the
// game screen asks it and shows what it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/SpeedUpRecord.h"
#include "models/vo/GameBaseVO.h"

class GameRound {
public:
    static constexpr int LIVES = 3;
    static constexpr double BASE_QUESTION_SECONDS = 10;
    // A bonus stage comes after every this many questions asked.
    static constexpr std::size_t BONUS_EVERY = 5;

    // What a screen shows as a notification: two lines and an icon.
    struct Notice {
        std::string message;
        std::string message2;
        std::string icon;
    };

    // What drawing the next question did to the level played.
    struct LevelChange {
        bool moved = false;              // the question is the first of another level
        std::optional<Notice> unlocked;  // that level was reached for the first time
    };

    // Which speed-up changes the last right answer made.
    struct SpeedUp {
        bool startedOver = false;  // a new level: the count went back to 0
        bool passed = false;       // a mark was passed: the count went up by one
    };

    // A round of the game `viewId` at its playing level, stepping `faster`.
    explicit GameRound(std::string viewId,
                       std::shared_ptr<SpeedUpRecord> faster = std::make_shared<SpeedUpRecord>());

    // The question time, in whole seconds, after `count` speed-up marks (0 to 4).
    static double questionSeconds(int count);

    const std::string& viewId() const { return _viewId; }
    const std::string& level() const { return _level; }
    int lives() const { return _lives; }
    const std::shared_ptr<SpeedUpRecord>& faster() const { return _faster; }
    // Steps `faster` from now on, a record another round shares.
    void shareSpeedUps(std::shared_ptr<SpeedUpRecord> faster) { _faster = std::move(faster); }
    const std::vector<std::shared_ptr<GameBaseVO>>& askedVOs() const { return _asked; }

    // Starts the player's round of play.
    void start();
    std::int64_t highScore() const;
    std::int64_t runningScore() const;

    // The question time and the points a question earns at the level played now.
    double questionTime() const;
    double questionPoints() const { return questionPointsOf(_viewId); }
    // The points a question of the game `gameId` earns at that game's level.
    static double questionPointsOf(const std::string& gameId);

    void asked(std::shared_ptr<GameBaseVO> question);
    void forgetAsked() { _asked.clear(); }
    // True when the questions asked so far are a multiple of BONUS_EVERY: a bonus stage comes
    // before the next question.
    bool bonusStageDue() const;

    // Remembers the highest level unlocked before an answer is scored: the score may unlock the
    // next one, and the level notice compares with it.
    void answerStarts();
    void score(const GameBaseVO& question, std::int64_t points);
    void loseLife();
    // A save-me: play goes on with one life.
    void saveMe() { _lives = 1; }

    // The question `source` draws after `answered`; on a level change, the first question of the
    // new level, with the round moved to it and `change` telling so.
    template <class Source>
    auto nextQuestion(const GameBaseVO& answered, Source source, LevelChange& change);
    // Plays on at the playing level of `question`'s game; true when that level is above the
    // highest one unlocked before the last answer.
    bool moveToLevelOf(const GameBaseVO& question);
    Notice unlockNotice() const;

    // Passes at most one speed-up mark of the level played now, on a right answer.
    SpeedUp speedUpStep();

    // Counts an answer towards today's challenge when it is this game's; when the answer
    // completes it, stores the prize and answers its notice.
    std::optional<Notice> checkDailyChallenge(bool isCorrect);

private:
    std::string _viewId;
    std::string _level;
    std::shared_ptr<SpeedUpRecord> _faster;
    int _lives = LIVES;
    int _correctStreak = 0;
    std::vector<std::shared_ptr<GameBaseVO>> _asked;
    std::string _unlockedBeforeAnswer;
};

template <class Source>
auto GameRound::nextQuestion(const GameBaseVO& answered, Source source, LevelChange& change) {
    auto next = source(_level);
    if (next->level() != answered.level()) {
        next = source(next->level());
        change.moved = true;
        if (moveToLevelOf(*next)) change.unlocked = unlockNotice();
    }
    return next;
}
