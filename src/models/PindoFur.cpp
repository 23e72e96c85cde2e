/*
 * Maps a fur name to its body texture and swatch through its position in NAMES, so kSwatches must
 * keep the same order as that list.
 */
#include "models/PindoFur.h"

#include <algorithm>

namespace {
// The same values as the asset build's mascot furs (assets/art/pindoart/mascot.py).
constexpr std::array<std::uint32_t, PindoFur::NAMES.size()> kSwatches = {0xFFA94D, 0x7EB6FF,
                                                                         0x7BD88F, 0xC39BF0};
constexpr const char* kOrangeBody = "pindo-character-undressed";

// An unknown name gives 0, orange's index, which is how both lookups fall back to orange. isFur
// searches for itself because 0 cannot tell the two apart.
std::size_t indexOf(std::string_view name) {
    auto found = std::find(PindoFur::NAMES.begin(), PindoFur::NAMES.end(), name);
    return found == PindoFur::NAMES.end()
               ? 0
               : static_cast<std::size_t>(found - PindoFur::NAMES.begin());
}
}  // namespace

bool PindoFur::isFur(std::string_view name) {
    return std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end();
}

std::string PindoFur::bodyTexture(std::string_view name) {
    std::size_t index = indexOf(name);
    return index == 0 ? kOrangeBody : std::string(kOrangeBody) + "-" + NAMES[index];
}

std::uint32_t PindoFur::swatch(std::string_view name) { return kSwatches[indexOf(name)]; }
