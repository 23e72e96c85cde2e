// The answer feedback panel: a full-screen panel in the game's colour with the three life heads
// side by side above its middle, the running score below them and, under the score, the right
// answer when a grown-up asked for it to be shown after a miss.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Label;
class MovieClip;
class Quad;
}  // namespace engine
class NumberSequenceTextField;

class FeedbackPanel : public engine::Sprite {
public:
    static constexpr int LIVES = 3;
    static constexpr float HAPPY_FPS = 30;

    FeedbackPanel(float width, float height, std::uint32_t color, std::int64_t score);

    // Every remaining life's head hops again from its first frame and loses its grey cover.
    void cheer(int lifeCount);
    // Greys the heads of the lost lives, counted from the right; the one just lost plays.
    void loseLife(int lifeCount);

    // Shows `answer` under the score ("7 + 8 = 15"); an empty text hides it.
    void showAnswer(const std::string& answer);

    NumberSequenceTextField& scoreField() const { return *_scoreField; }
    bool isGrey(int life) const;

private:
    struct Life {
        engine::MovieClip* happy = nullptr;
        engine::MovieClip* grey = nullptr;
        engine::Handle happyRun, greyRun;
    };
    void addLives(float width, float height);
    void addScoreField(float width, float height, std::int64_t score);
    void addAnswerLabel(float width, float height);
    void play(engine::MovieClip* clip, engine::Handle& run);

    std::array<Life, LIVES> _lives;
    NumberSequenceTextField* _scoreField = nullptr;
    engine::Label* _answer = nullptr;
};
