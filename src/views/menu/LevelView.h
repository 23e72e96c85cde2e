// One game's page of the level browser: its name, the high score, six level buttons (a padlock on
// those not unlocked yet), the level the next game starts at and the points an answer earns there.
// A tap on an unlocked level makes it the playing level; a locked one says what unlocks it.
#pragma once

#include <array>
#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
class Image;
class Label;
class ToggleButton;
}  // namespace engine
class SubjectVO;

class LevelView : public engine::Sprite {
public:
    static constexpr int LEVEL_COUNT = 6;
    // The glyph font packaged with the game, registered under the face its descriptor names.
    static constexpr const char* LEVEL_FONT = "RobotoBold";
    static constexpr float OTHER_ALPHA = 0.2f;
    static constexpr const char* LOCK_TEXTURE = "lock.png";

    // `subject` lives as long as the catalogue. Builds itself when first added to the stage.
    explicit LevelView(const SubjectVO& subject);

    // Reads the player document again: level and points texts, button looks, high score.
    void updateView();

    const SubjectVO& subject() const { return _subject; }

private:
    void build();
    void addTexts(float width);
    void addLevelButtons(float width, float top);
    engine::Label* addText(const std::string& font, float size, float y, float width);
    void levelTapped(int level);
    void showLockAlert(int level);
    // The group always shows the playing level, whatever was tapped.
    void keepPlayingLevelSelected();
    int playingLevel() const;
    int unlockedLevel() const;

    const SubjectVO& _subject;
    engine::Label* _title = nullptr;
    engine::Label* _highScore = nullptr;
    engine::Label* _levelText = nullptr;
    engine::Label* _pointsText = nullptr;
    engine::ToggleGroup _group;
    std::array<engine::ToggleButton*, LEVEL_COUNT> _buttons{};
    std::array<engine::Image*, LEVEL_COUNT> _locks{};
    std::array<engine::Handle, LEVEL_COUNT> _taps;
    engine::Handle _groupChange;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
