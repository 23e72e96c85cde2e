// The alert that tells the player the coins are not enough yet: a message with a tick and a
// cross, either of which closes it. Shown as a modal, centred pop-up; nothing is bought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Handle.h"
#include "views/AlertView.h"

class NotEnoughCoinsAlert : public AlertView {
public:
    static constexpr const char* YES_TEXTURE = "yes.png";
    static constexpr const char* NO_TEXTURE = "no.png";

    NotEnoughCoinsAlert(std::string message, std::uint32_t bg);

    // Puts a new alert on the pop-up layer.
    static void show(const std::string& message, std::uint32_t bg);

private:
    struct Buttons {
        std::vector<std::unique_ptr<engine::Button>> list;
        engine::Button* yes;
        engine::Button* no;
    };
    static Buttons makeButtons();
    NotEnoughCoinsAlert(std::string message, std::uint32_t bg, Buttons buttons);
    void close(const char* cue);

    engine::Handle _yes, _no;
};
