/*
 * Spells a number by splitting off the hundreds digit and leaving the remainder to one helper for
 * 0 to 99, so both branches share the same wording.
 */
#include "utils/NumberWords.h"

#include <array>

namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexes 0 and 1 are never read, because numbers below 20 come straight from kUnits.
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string belowHundred(int number) {
    if (number < 20) return kUnits[static_cast<std::size_t>(number)];
    std::string words = kTens[static_cast<std::size_t>(number / 10)];
    // 40 stays "forty", while 42 gains "-two".
    if (number % 10 != 0) words += std::string("-") + kUnits[static_cast<std::size_t>(number % 10)];
    return words;
}

}  // namespace

std::string NumberWords::of(int number) {
    if (number < 0 || number > 999) return {};
    if (number < 100) return belowHundred(number);
    std::string words = std::string(kUnits[static_cast<std::size_t>(number / 100)]) + " hundred";
    // 205 leaves 5, giving "two hundred and five".
    if (number % 100 != 0) words += " and " + belowHundred(number % 100);
    return words;
}
