// The exit confirmation of the device's back key: "exit pindo?" with "resume" and "quit".
// Raises "CLOSED" with the data "resume" or "quit" (a std::string). Lays itself out again when
// the stage changes size.
#pragma once

#include <memory>
#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class DisplayObject;
class Label;
}  // namespace engine

class QuitGameConfirmation : public engine::Sprite {
public:
    static constexpr const char* CLOSED = "CLOSED";
    static constexpr const char* RESUME = "resume";
    static constexpr const char* QUIT = "quit";
    static constexpr const char* TITLE = "exit pindo?";

    // Builds itself once, when first added to the stage.
    QuitGameConfirmation();

private:
    void build();
    void layOut();
    // Gives both buttons the text size, at most the base one, at which the larger label with a
    // quarter of its height on either side fits `room`; returns that label's size.
    engine::Point fitButtonLabels(float room);
    // The title at its base size or smaller, so that it fits `width` and `heightRoom`.
    void fitTitle(float width, float heightRoom);
    std::unique_ptr<engine::Button> makeButton(const std::string& result);
    engine::Handle closeOnTouchEnd(engine::Button* button, const char* result);
    void close(const std::string& result);

    engine::DisplayObject* _panel = nullptr;
    engine::Label* _title = nullptr;
    engine::Button* _resumeButton = nullptr;
    engine::Button* _quitButton = nullptr;
    engine::Handle _resized, _resume, _quit;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
