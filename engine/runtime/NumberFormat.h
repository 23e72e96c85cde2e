// Numbers written for English (United States): groups of three digits separated by commas.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class NumberFormat {
public:
    // 1500 -> "1,500", 0 -> "0", -32000000000 -> "-32,000,000,000".
    static std::string grouped(std::int64_t value);
    // Rounded half away from zero to `fractionDigits` decimals (0 to 15) and grouped:
    // (1234.5, 0) -> "1,235", (1234.5, 2) -> "1,234.50". A result that rounds to zero has no
    // sign; NaN gives "NaN" and infinities "∞" and "-∞".
    static std::string grouped(double value, int fractionDigits = 0);
};

}  // namespace engine
