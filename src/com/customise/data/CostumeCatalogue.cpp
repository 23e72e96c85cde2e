/*
 * Finds costumes by category and name and tells picture categories from pairs. Names must match
 * exactly, including case.
 */
#include "com/customise/data/CostumeCatalogue.h"

std::span<const CostumeVO> CostumeCatalogue::tableFor(std::string_view part) {
    if (part == HAT) return COSTUME_HATS;
    if (part == MUSTACHE) return COSTUME_MOUSTACHE;
    if (part == SPECS) return COSTUME_SPEC;
    if (part == TIE) return COSTUME_BOW;
    if (part == SHOES) return COSTUME_SHOES;
    if (part == SOCKS) return COSTUME_SOCKS;
    return {};
}

// The result points into a static table, so it stays valid and is not to be freed. An unknown
// category has an empty table and ends in nullptr.
const CostumeVO* CostumeCatalogue::find(std::string_view part, std::string_view name) {
    for (const CostumeVO& row : tableFor(part)) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

bool CostumeCatalogue::isPicturePart(std::string_view part) {
    return part == HAT || part == MUSTACHE || part == SPECS || part == TIE;
}

bool CostumeCatalogue::isPairPart(std::string_view part) { return part == SHOES || part == SOCKS; }

const char* CostumeCatalogue::defaultPairName(std::string_view part) {
    if (part == SHOES) return DEFAULT_SHOES;
    if (part == SOCKS) return DEFAULT_SOCKS;
    return nullptr;
}
