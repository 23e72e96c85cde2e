// The look of the answer keys when a grown-up asks for clearer keys: opaque faces whose labels
// stand out from them by at least 4.5:1 (the contrast of the Web Content Accessibility
// Guidelines for ordinary text), in place of the light faces over the game's colour.
#pragma once

#include <cstdint>

class ClearerKeys {
public:
    ClearerKeys() = delete;

    static constexpr double MINIMUM_CONTRAST = 4.5;
    // A key's face and its label.
    static constexpr std::uint32_t FACE = 0x1B2340;
    static constexpr std::uint32_t FACE_DOWN = 0x2E3A66;
    static constexpr std::uint32_t LABEL = 0xFFFFFF;
    // A number search number that was picked wrongly.
    static constexpr std::uint32_t REJECTED_FACE = 0x4A4A4A;

    // Whether a grown-up turned clearer keys on.
    static bool isOn();
    // The label colour for a face of `face`: white or the dark face colour, whichever stands out
    // more.
    static std::uint32_t labelOn(std::uint32_t face);
    // The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
    static double contrast(std::uint32_t a, std::uint32_t b);
    // The relative luminance of an opaque colour, from 0 (black) to 1 (white).
    static double luminance(std::uint32_t color);
};
