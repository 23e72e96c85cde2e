// The family names of the four packaged vector fonts, each the name of the bitmap font made from
// it; every text format names one of them. The root view sets them while it builds the fonts.
#pragma once

#include <string>

struct Fonts {
    static inline std::string myriadPro;
    static inline std::string myriadProSemi;
    static inline std::string myriadProBold;
    static inline std::string robotoBold;
};
