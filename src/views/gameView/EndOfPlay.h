// The end of a game's play on its screen: the end screen with the game's high score and, while
// the player holds a battery, the save-me offer over it, which holds the end screen's own close.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Handle.h"

namespace engine {
class Sprite;
}
class GameEndView;
class SaveMeAlertView;

class EndOfPlay {
public:
    // What the player chose: the save-me offer taken (true) or let go, and the end screen closed,
    // to play again (true) or not.
    struct Choices {
        std::function<void(bool saved)> saveMe;
        std::function<void(bool tryAgain)> closed;
    };

    EndOfPlay(engine::Sprite& screen, std::uint32_t color, Choices choices);
    ~EndOfPlay();
    EndOfPlay(const EndOfPlay&) = delete;
    EndOfPlay& operator=(const EndOfPlay&) = delete;

    // Shows the end screen of `viewId`'s game over `lastHighScore`, and the offer when a battery
    // can pay for it.
    void show(const std::string& viewId, std::int64_t lastHighScore);
    // After an offer let go, the end screen closes by itself after `ms`.
    void closeLater(int ms);
    // Takes the end screen and the offer away.
    void remove();
    void closeSaveMe();

    GameEndView* endView() const { return _endView; }
    SaveMeAlertView* saveMeAlert() const { return _saveMe; }

private:
    void offerSaveMe();

    engine::Sprite& _screen;
    std::uint32_t _color;
    Choices _choices;
    GameEndView* _endView = nullptr;
    SaveMeAlertView* _saveMe = nullptr;
    std::vector<engine::Handle> _endListeners;
    engine::Handle _saveMeListener;
};
