// Decimal text of floating-point numbers, the same on every build: the web build's C++ library
// has no floating-point std::to_chars or std::from_chars. Writing and reading are exact: the
// shortest text of a value reads back as that very value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
public:
    NumberText() = delete;

    // The fewest digits that read back as `value`, in fixed notation (no exponent):
    // 0.1 -> "0.1", 100000 -> "100000", 1e-7 -> "0.0000001", -0.0 -> "-0". NaN gives "nan",
    // infinities "inf" and "-inf".
    static std::string shortest(double value);
    // `value` correctly rounded to `fractionDigits` decimals (0 or more) in fixed notation:
    // (2.5, 0) -> "2", (1.005, 2) -> "1.00" (the double below 1.005), (3, 2) -> "3.00".
    static std::string fixed(double value, int fractionDigits);

    struct Read {
        double value;
        std::size_t length;  // characters taken from the start of the text
    };
    // The number at the start of `text`: an optional '-', digits with an optional '.', an
    // optional exponent, or "inf", "infinity", "nan" in any case. No leading space or '+'.
    // Nothing when no number starts there or it lies beyond the range of a double.
    static std::optional<Read> readStart(std::string_view text);
    // The number that is the whole of `text`, under the same rules.
    static std::optional<double> read(std::string_view text);
};

}  // namespace engine
