// Every costume the mascot can wear, by category, in the order the dressing editor lists them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "com/customise/data/CostumeVO.h"

class CostumeCatalogue {
public:
    static constexpr const char* HAT = "hat";
    static constexpr const char* MUSTACHE = "mustache";
    static constexpr const char* SPECS = "specs";
    static constexpr const char* TIE = "tie";
    static constexpr const char* SHOES = "shoes";
    static constexpr const char* SOCKS = "socks";
    // The six categories in their fixed order. The first four are drawn as one picture each over
    // the body; shoes and socks replace the pair the body always wears.
    static constexpr std::array<const char*, 6> COSTUMES_TYPE = {HAT, MUSTACHE, SPECS,
                                                                 TIE, SHOES,    SOCKS};

    // The pair the body wears when no shoes or socks are chosen; stored after a pair is taken off.
    static constexpr const char* DEFAULT_SHOES = "default_shoes.png";
    static constexpr const char* DEFAULT_SOCKS = "default_socks.png";

    static constexpr int PRICE = 600;
    static constexpr int GRAND_PRICE = 900;

    static constexpr std::array<CostumeVO, 9> COSTUME_HATS = {{
        {"costume0013", PRICE, 0.13, 0.5, 0.42},
        {"costume0014", PRICE, 0.13, 0.5, 0.42},
        {"costume0015", PRICE, 0.1, 0.5, 0.48},
        {"costume0016", PRICE, 0.1, 0.5, 0.48},
        {"costume0017", GRAND_PRICE, 0.15, 0.5, 0.48},
        {"costume0018", GRAND_PRICE, 0.15, 0.5, 0.48},
        {"costume0019", PRICE, 0.1, 0.5, 0.42},
        {"costume0020", PRICE, 0.15, 0.5, 0.42},
        {"costume0021", PRICE, 0.102, 0.5, 0.485},
    }};

    static constexpr std::array<CostumeVO, 8> COSTUME_MOUSTACHE = {{
        {"costume0022", PRICE, 0.044, 0.5, 0.26},
        {"costume0023", PRICE, 0.07, 0.5, 0.25},
        {"costume0024", PRICE, 0.05, 0.5, 0.27},
        {"costume0025", PRICE, 0.047, 0.5, 0.275},
        {"costume0026", PRICE, 0.04, 0.5, 0.275},
        {"costume0027", PRICE, 0.044, 0.5, 0.275},
        {"costume0028", PRICE, 0.041, 0.5, 0.273},
        {"costume0029", PRICE, 0.033, 0.5, 0.281},
    }};

    static constexpr std::array<CostumeVO, 16> COSTUME_SPEC = {{
        {"costume0030", PRICE, 0.09, 0.5, 0.163},
        {"costume0031", PRICE, 0.09, 0.5, 0.163},
        {"costume0032", PRICE, 0.09, 0.5, 0.163},
        {"costume0033", PRICE, 0.09, 0.5, 0.163},
        {"costume0034", PRICE, 0.09, 0.5, 0.163},
        {"costume0035", PRICE, 0.09, 0.5, 0.163},
        {"costume0036", PRICE, 0.09, 0.5, 0.163},
        {"costume0037", PRICE, 0.09, 0.5, 0.163},
        {"costume0038", GRAND_PRICE, 0.092, 0.5, 0.163},
        {"costume0039", GRAND_PRICE, 0.092, 0.5, 0.163},
        {"costume0040", GRAND_PRICE, 0.092, 0.5, 0.163},
        {"costume0041", PRICE, 0.092, 0.5, 0.163},
        {"costume0042", PRICE, 0.095, 0.5, 0.163},
        {"costume0043", PRICE, 0.096, 0.5, 0.152},
        {"costume0044", PRICE, 0.101, 0.5, 0.152},
        {"costume0045", PRICE, 0.103, 0.5, 0.154},
    }};

    // The ties; the category is called "tie" everywhere else.
    static constexpr std::array<CostumeVO, 12> COSTUME_BOW = {{
        {"costume0001", PRICE, 0.049, 0.5, 0.436},
        {"costume0002", PRICE, 0.049, 0.5, 0.436},
        {"costume0003", PRICE, 0.051, 0.5, 0.442},
        {"costume0004", PRICE, 0.051, 0.5, 0.442},
        {"costume0005", PRICE, 0.051, 0.5, 0.442},
        {"costume0006", PRICE, 0.051, 0.5, 0.442},
        {"costume0007", PRICE, 0.053, 0.483, 0.411},
        {"costume0008", GRAND_PRICE, 0.053, 0.483, 0.411},
        {"costume0009", GRAND_PRICE, 0.053, 0.483, 0.411},
        {"costume0010", PRICE, 0.051, 0.5, 0.465},
        {"costume0011", PRICE, 0.064, 0.5, 0.446},
        {"costume0012", PRICE, 0.067, 0.5, 0.435},
    }};

    static constexpr std::array<CostumeVO, 9> COSTUME_SHOES = {{
        {"shoes0001.png", PRICE},
        {"shoes0002.png", PRICE},
        {"shoes0003.png", PRICE},
        {"shoes0004.png", PRICE},
        {"shoes0005.png", GRAND_PRICE},
        {"shoes0006.png", GRAND_PRICE},
        {"shoes0007.png", PRICE},
        {"shoes0008.png", PRICE},
        {"shoes0009.png", PRICE},
    }};

    static constexpr std::array<CostumeVO, 12> COSTUME_SOCKS = {{
        {"socks0001.png", PRICE},
        {"socks0002.png", PRICE},
        {"socks0003.png", PRICE},
        {"socks0004.png", PRICE},
        {"socks0005.png", PRICE},
        {"socks0006.png", PRICE},
        {"socks0007.png", PRICE},
        {"socks0008.png", PRICE},
        {"socks0009.png", GRAND_PRICE},
        {"socks0010.png", GRAND_PRICE},
        {"socks0011.png", GRAND_PRICE},
        {"socks0012.png", GRAND_PRICE},
    }};

    CostumeCatalogue() = delete;

    // The table of a category; empty for a name that is not one of COSTUMES_TYPE.
    static std::span<const CostumeVO> tableFor(std::string_view part);
    // The first row of the category's table with that name, or nullptr.
    static const CostumeVO* find(std::string_view part, std::string_view name);
    // Hat, mustache, specs and tie: drawn as a picture of their own.
    static bool isPicturePart(std::string_view part);
    // Shoes and socks: worn as a pair in place of the default one.
    static bool isPairPart(std::string_view part);
    // "default_shoes.png" for shoes, "default_socks.png" for socks, nullptr otherwise.
    static const char* defaultPairName(std::string_view part);
};
