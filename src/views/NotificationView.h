// The drop-down banner for rewards: it slides in at the top of the stage with the "Achievement"
// cue, stays three seconds, slides back up and removes itself from its parent, on its clock (a
// game screen's, held by the app's pause).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BuildOnStage.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class NotificationView : public engine::Sprite {
public:
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double SHOW_SECONDS = 3;

    // A fill of `width` by `height` and four border strips of `thickness` along its left, top,
    // right and bottom edges in `border` at alpha 0.7.
    static std::unique_ptr<engine::QuadBatch> getBoxWithBorder(float width, float height,
                                                               std::uint32_t fill = 0xFFFFFF,
                                                               std::uint32_t border = 0x000000,
                                                               float thickness = 1);

    // Builds itself and starts when added to the stage: the picture `iconID` at the left,
    // `message` and under it, smaller, `message2`, on a box in `color`.
    NotificationView(std::string message, std::string message2, std::string iconID,
                     std::uint32_t color);

private:
    void build();
    engine::Image* addIcon(float height);
    // Adds both texts, wrapping within `width`; returns their height together.
    float addTexts(float left, float width);
    void slideIn();
    void slideOut();

    std::string _message, _message2, _iconID;
    std::uint32_t _color;
    float _boxHeight = 0;
    engine::Label* _messageLabel = nullptr;
    engine::Label* _message2Label = nullptr;
    engine::Handle _slide;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
