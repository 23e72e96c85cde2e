#include "engine/runtime/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr int kMostSignificantDigits = 17;

// The decimal digits of `magnitude` rounded to `precision` significant ones, and the power of ten
// of the first: 1234.5 at 3 is "123" and 3.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits roundedDigits(double magnitude, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    std::string text = buffer;
    std::size_t e = text.find('e');
    Digits result;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') result.digits += text[i];
    }
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

double valueOf(const Digits& d) {
    std::string text =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The digits one unit higher or lower in the last place, carrying into the exponent.
Digits stepped(Digits d, int step) {
    std::string& digits = d.digits;
    int i = static_cast<int>(digits.size()) - 1;
    if (step > 0) {
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++d.exponent;
        } else {
            ++digits[i];
        }
        return d;
    }
    while (i >= 0 && digits[i] == '0') digits[i--] = '9';
    if (i < 0) return {};
    --digits[i];
    if (digits[0] == '0' && digits.size() > 1) {
        digits.erase(digits.begin());
        digits += '9';
        --d.exponent;
    }
    return d;
}

// The shortest digits that read back as `magnitude` (positive and finite). The nearest value of
// each length is tried first; beside a power of two the reading interval is lopsided, so a
// neighbour of the same length may read back where the nearest does not.
Digits shortestDigits(double magnitude) {
    for (int precision = 1; precision < kMostSignificantDigits; ++precision) {
        Digits nearest = roundedDigits(magnitude, precision);
        if (valueOf(nearest) == magnitude) return nearest;
        for (int step : {1, -1}) {
            Digits neighbour = stepped(nearest, step);
            if (!neighbour.digits.empty() && neighbour.digits[0] != '0' &&
                valueOf(neighbour) == magnitude) {
                return neighbour;
            }
        }
    }
    return roundedDigits(magnitude, kMostSignificantDigits);
}

std::string fixedNotation(double magnitude, Digits d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int count = static_cast<int>(d.digits.size());
    // A whole number: its every digit is needed anyway, so the exact ones are as short as any
    // and nearer.
    if (d.exponent >= count - 1) return NumberText::fixed(magnitude, 0);
    if (d.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(text[i]) != word[i]) return false;
    }
    return true;
}

// The length of the decimal number at the start of `text` (after any sign), 0 when there is
// none; `nonZero` tells whether any of its digits is not 0.
std::size_t decimalLength(std::string_view text, bool& nonZero) {
    std::size_t at = 0, digits = 0;
    auto takeDigits = [&] {
        while (at < text.size() && isDigit(text[at])) {
            nonZero = nonZero || text[at] != '0';
            ++at;
            ++digits;
        }
    };
    takeDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits();
    }
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && isDigit(text[at])) ++at;
        }
    }
    return at;
}

// The length of "inf", "infinity", "nan" or "nan(letters, digits and _)" at the start, or 0.
std::size_t wordLength(std::string_view text) {
    if (startsWithWord(text, "infinity")) return 8;
    if (startsWithWord(text, "inf")) return 3;
    if (!startsWithWord(text, "nan")) return 0;
    std::size_t at = 3;
    if (at < text.size() && text[at] == '(') {
        std::size_t close = at + 1;
        while (close < text.size() && (isDigit(text[close]) || text[close] == '_' ||
                                       (lower(text[close]) >= 'a' && lower(text[close]) <= 'z'))) {
            ++close;
        }
        if (close < text.size() && text[close] == ')') at = close + 1;
    }
    return at;
}

}  // namespace

std::string NumberText::shortest(double value) {
    if (std::isnan(value)) return "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    return sign + fixedNotation(std::fabs(value), shortestDigits(std::fabs(value)));
}

std::string NumberText::fixed(double value, int fractionDigits) {
    if (fractionDigits < 0) fractionDigits = 0;
    int size = std::snprintf(nullptr, 0, "%.*f", fractionDigits, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", fractionDigits, value);
    text.pop_back();
    return text;
}

std::optional<NumberText::Read> NumberText::readStart(std::string_view text) {
    std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    std::string_view rest = text.substr(sign);
    bool nonZero = false;
    std::size_t length = decimalLength(rest, nonZero);
    bool word = length == 0;
    if (word) length = wordLength(rest);
    if (length == 0) return std::nullopt;
    // The C library reads exactly; it gets a copy holding only what was matched, so that it can
    // take nothing else (no hexadecimal, no leading space).
    std::string matched(text.substr(0, sign + length));
    double value = std::strtod(matched.c_str(), nullptr);
    if (!word && (std::isinf(value) || (value == 0 && nonZero))) return std::nullopt;
    return Read{value, sign + length};
}

std::optional<double> NumberText::read(std::string_view text) {
    std::optional<Read> start = readStart(text);
    if (!start || start->length != text.size()) return std::nullopt;
    return start->value;
}

}  // namespace engine
