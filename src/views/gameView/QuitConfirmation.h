// The question a game screen asks before it ends at the back button: a modal alert, "Are you sure
// you want to end the game?" with yes and no, over a cover in the game's colour that hides the
// question.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/Handle.h"

namespace engine {
class DisplayObject;
}

class QuitConfirmation {
public:
    static constexpr const char* MESSAGE = "Are you sure you want to end the game?";

    explicit QuitConfirmation(std::function<void(bool yes)> answered);
    ~QuitConfirmation();
    QuitConfirmation(const QuitConfirmation&) = delete;
    QuitConfirmation& operator=(const QuitConfirmation&) = delete;

    // Shows the alert on a stage `stageWidth` wide; an alert already shown stays as it is.
    void open(float stageWidth, std::uint32_t color);
    void close();

private:
    std::function<void(bool yes)> _answered;
    engine::DisplayObject* _alert = nullptr;
    std::vector<engine::Handle> _listeners;
};
