// The game's look in one place: the margins, the smallest control a finger finds, the furniture
// that the game screens and the bonus stage share, and the type sizes and colours of more than
// one screen. Fractions are of the stage's width unless named otherwise; sizes are stage units;
// type sizes are base sizes, to be multiplied by the font scale factor.
#pragma once

#include <array>
#include <cstdint>

struct GameStyle {
    // The margin around a screen's edge furniture (back button, level indicator, power-ups).
    static constexpr float MARGIN = 0.03f;
    // The margin of the menu's screens, the editor and "who's playing?".
    static constexpr float MENU_MARGIN = 0.04f;
    // A control at least this wide and high, so a child's fingertip finds it.
    static constexpr float MIN_TOUCH = 48;

    // The back button of the game screens, the intro and the bonus stage.
    static constexpr float BACK_WIDTH = 0.14f;
    // The timer bar across the foot of a game screen or a bonus stage: its width, and its top and
    // height as fractions of the stage height.
    static constexpr float TIMER_BAR_WIDTH = 0.915f;
    static constexpr float TIMER_BAR_TOP = 0.835f;
    static constexpr float TIMER_BAR_HEIGHT = 0.05f;
    // The power-up buttons under it: the picture's height, of the stage height, and the count's
    // type size.
    static constexpr float POWER_UP_ICON = 0.045f;
    static constexpr float POWER_UP_COUNT_SIZE = 10;
    // The frame of every timer and progress bar, over the bar's track.
    static constexpr float BAR_FRAME_ALPHA = 0.7f;

    // The title of a menu screen and of the quit confirmation.
    static constexpr float TITLE_SIZE = 18;

    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    // The sky behind the home screen and "who's playing?".
    static constexpr std::uint32_t SKY = 0x5BC0EB;
    // A game's background flashes this grey at a wrong answer or move.
    static constexpr std::uint32_t WRONG_FLASH = 0x666666;
    // A timer's bar with much, some and little of its time left.
    static constexpr std::uint32_t TIMER_GREEN = 0x00CC33;
    static constexpr std::uint32_t TIMER_AMBER = 0xFF9900;
    static constexpr std::uint32_t TIMER_RED = 0xFF0000;
    // A picked answer: a selected number, the right count.
    static constexpr std::uint32_t PICKED = 0xFEB145;
    // The daily challenge's tile and pop-up.
    static constexpr std::uint32_t DAILY_CHALLENGE = 0xFC607C;
    // The dressing editor's bands and its purchase prompt.
    static constexpr std::uint32_t EDITOR_PURPLE = 0x7E57C2;
    // The tints of the shapes the counting game and the shape match draw, in their order.
    static constexpr std::array<std::uint32_t, 6> SHAPE_TINTS = {0xFAD424, 0x00FFFF, 0xFFCCFF,
                                                                 0xFF6600, 0xFFFFFF, 0x99FF99};
};
