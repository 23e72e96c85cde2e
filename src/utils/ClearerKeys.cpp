/*
 * Chooses the label colour of a key by comparing contrast ratios computed from sRGB luminance.
 */
#include "utils/ClearerKeys.h"

#include <algorithm>
#include <cmath>

#include "models/SettingsManager.h"

namespace {
// Undoes the sRGB curve for the byte at `shift`. Bytes up to 10 (10 / 255 = 0.039) take the linear
// piece, larger ones the power.
double channel(std::uint32_t color, int shift) {
    const double value = static_cast<double>((color >> shift) & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}
}  // namespace

bool ClearerKeys::isOn() { return SettingsManager::getInstance().settings().clearKeys; }

std::uint32_t ClearerKeys::labelOn(std::uint32_t face) {
    // A tie goes to white.
    return contrast(face, LABEL) >= contrast(face, FACE) ? LABEL : FACE;
}

double ClearerKeys::contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // Ordering by max and min makes the arguments interchangeable; the 0.05 keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ClearerKeys::luminance(std::uint32_t color) {
    return 0.2126 * channel(color, 16) + 0.7152 * channel(color, 8) + 0.0722 * channel(color, 0);
}
