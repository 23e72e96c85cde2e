// The player's coins: the coin picture (a flip-book or the still "coin.png") with the number to
// its right, either shown at once grouped by thousands or counted up to.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class DisplayObject;
class Label;
class MovieClip;
}  // namespace engine
class NumberSequenceTextField;

class CoinsDisplay : public engine::Sprite {
public:
    static constexpr const char* COIN_ANIMATION_PREFIX = "coin-anim";
    static constexpr float COIN_ANIMATION_FPS = 50;

    // `fontsize` is a base size, times the font scale factor. `wait` is accepted and has no
    // effect. Builds itself when first added to the stage (or at the first display()).
    explicit CoinsDisplay(float fontsize = 20, bool wait = false, bool animateCoins = true,
                          bool animateLabel = false, std::int32_t startValue = 0);

    void setPlaySound(bool playSound) { _playSound = playSound; }
    // Shows the player's coins: counts up to them (counting label) or shows them grouped; plays
    // the coin flip-book once. Raises "complete" when a counting label has reached its target.
    void display(int labelSpeed = 300);

    // The number as it shows now.
    const std::string& text() const;

private:
    void build();
    void addCoin(float height);
    void addLabel(float size);

    float _fontsize;
    bool _animateCoins, _animateLabel;
    std::int32_t _startValue;
    bool _playSound = true;
    engine::DisplayObject* _coin = nullptr;
    engine::MovieClip* _coinAnimation = nullptr;
    engine::Label* _label = nullptr;
    NumberSequenceTextField* _countingLabel = nullptr;
    engine::Handle _counted, _coinPlaying;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
