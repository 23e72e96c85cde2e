// What every game screen shows the same way around its question: the back button at the top
// left, the level and speed-up indicators at the top right, the power-up bar under the timer bar
// and the question label under the back button. The controls are the screen's children.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/runtime/Handle.h"
#include "views/gameView/PowerUpBar.h"

namespace engine {
class Button;
class Image;
class Label;
class LocalClock;
class Quad;
class Sprite;
}  // namespace engine
class PowerUpHandlers;

class GameFurniture {
public:
    static constexpr float LEVEL_SIZE = 16;
    static constexpr double LABEL_DELAY_MS = 10;

    // The furniture of `screen`, whose clock moves the question label.
    GameFurniture(engine::Sprite& screen, engine::LocalClock& clock);
    GameFurniture(const GameFurniture&) = delete;
    GameFurniture& operator=(const GameFurniture&) = delete;

    // The full-screen background of `screen` in `color`, under everything added after it.
    static engine::Quad* addBackground(engine::Sprite& screen, std::uint32_t color);

    // The back button, which runs `back`, the indicators showing `level`, and the power-up bar
    // in the row of `timerBar`, its buttons handled by `handlers`.
    void addButtons(std::function<void()> back, const std::string& level, PowerUpHandlers& handlers,
                    const engine::Rect& timerBar);
    // The question label, hidden until it gets a text, in bold type of `size` points.
    void addQuestionLabel(float size);
    // Puts `text` on the question label and, a moment later, shows it under the back button.
    void showQuestion(const std::string& text);

    void showLevel(const std::string& level);
    void showSpeedUps(int count);
    void refreshPowerUps();
    // Drops the listeners and the pending label move; the controls go with the screen.
    void clear();

private:
    void addBackButton(float size, std::function<void()> back);
    void addLevelIndicator(float size, const std::string& level);

    engine::Sprite& _screen;
    engine::LocalClock& _clock;
    engine::Button* _backButton = nullptr;
    engine::Label* _levelIndicator = nullptr;
    engine::Image* _fasterIndicator = nullptr;
    engine::Label* _questionLabel = nullptr;
    std::optional<PowerUpBar> _powerUps;
    std::vector<engine::Handle> _listeners;
    engine::Handle _labelDelay;
};
