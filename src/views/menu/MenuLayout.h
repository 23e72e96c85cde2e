// What the menu's screens share: the back button at the top left and the title under it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class MenuLayout {
public:
    MenuLayout() = delete;

    static constexpr const char* BACK_TEXTURE = "back.png";
    static constexpr std::uint32_t BACKGROUND_COLOR = 0x2B2D5C;
    static constexpr std::uint32_t BAND_COLOR = 0x3D4080;

    // "back.png" at the top left, with a touch area a finger cannot miss.
    static std::unique_ptr<engine::Button> backButton(float stageWidth);
    // The screen's title in white bold type, under the back button.
    static std::unique_ptr<engine::Label> title(const std::string& text, float stageWidth);
    // A menu page's background, back button and title, named `prefix` + "Background", "Back" and
    // "Title"; the back button calls `onBack`, for as long as the returned handle lives.
    [[nodiscard]] static engine::Handle addHeader(engine::Sprite& page, const std::string& prefix,
                                                  const std::string& title,
                                                  std::function<void()> onBack);
    // The margin from the stage's edges, in stage units.
    static float margin(float stageWidth);
    // Where the content under the title may start.
    static float contentTop(float stageWidth);
};
