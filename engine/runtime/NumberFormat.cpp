/*
 * Writes numbers with commas by turning the magnitude into plain digits, grouping the whole part
 * and adding the sign last. The sign stays out of groupDigits, which would count it as a digit.
 */
#include "engine/runtime/NumberFormat.h"

#include <cmath>

#include "engine/runtime/NumberText.h"

namespace engine {

namespace {
std::string groupDigits(const std::string& digits) {
    std::string out;
    // The first group takes the leftover digits, or three when none are left over: "1234567" has a
    // lead of 1 and becomes "1,234,567".
    std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return out;
}
}  // namespace

std::string NumberFormat::grouped(std::int64_t value) {
    // Through the unsigned magnitude, so that the most negative value has a magnitude too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string sign = value < 0 ? "-" : "";
    return sign + groupDigits(std::to_string(magnitude));
}

std::string NumberFormat::grouped(double value, int fractionDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    fractionDigits = fractionDigits < 0 ? 0 : (fractionDigits > 15 ? 15 : fractionDigits);
    double scale = std::pow(10.0, fractionDigits);
    // Ties are settled here because NumberText::fixed sends them to the even digit: 2.5 with no
    // decimals becomes 3 here, where fixed alone would give "2".
    double rounded = std::round(std::fabs(value) * scale) / scale;
    std::string text = NumberText::fixed(rounded, fractionDigits);
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point);
    // -0.4 with no decimals rounds to 0 and so loses its minus.
    bool zero = rounded == 0;
    return (value < 0 && !zero ? "-" : "") + groupDigits(whole) + fraction;
}

}  // namespace engine
