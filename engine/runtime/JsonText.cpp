/*
 * Checks the raw text in one pass before the JSON library sees it. scan() stops at nesting beyond
 * the limit, which makes parse() return nothing, and notes number literals too large for a double,
 * which withNulls() swaps for null in a copy. Text without such numbers is parsed where it lies.
 */
#include "engine/runtime/JsonText.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

namespace {

bool startsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }

bool inNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// strtod needs a terminated string, hence the copy. "1e999" gives infinity and counts; "1e-999"
// shrinks towards zero and does not.
bool overflows(std::string_view token) {
    std::string copy(token);
    return std::isinf(std::strtod(copy.c_str(), nullptr));
}

// One pass over the text outside its strings: the nesting, and where a number literal too large
// for a double lies. For any prefix the parser accepts it sees the same brackets.
struct Scan {
    bool tooDeep = false;
    std::vector<std::pair<std::size_t, std::size_t>> overflowing;  // offset and length
};

Scan scan(std::string_view text, int maxDepth) {
    Scan result;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so that \" does not end the string and expose
                // its brackets to the count.
                if (text[i] == '\\') ++i;
            }
        } else if (c == '[' || c == '{') {
            // With a maxDepth of 2, "[[" passes and a third bracket ends the scan.
            if (++depth > maxDepth) {
                result.tooDeep = true;
                return result;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (startsNumber(c)) {
            std::size_t end = i;
            while (end < text.size() && inNumber(text[end])) ++end;
            if (overflows(text.substr(i, end - i))) result.overflowing.emplace_back(i, end - i);
            // Stops on the number's last character, because the loop's own ++i moves past it.
            i = end - 1;
        }
    }
    return result;
}

std::string withNulls(std::string_view text, const Scan& found) {
    std::string out;
    std::size_t from = 0;
    // Needs the offsets in text order, as scan() adds them. For "[1e999,2]" the entry is offset 1,
    // length 5: "[" is copied, "null" added, and ",2]" follows from offset 6.
    for (auto [offset, length] : found.overflowing) {
        out.append(text.substr(from, offset - from));
        out += "null";
        from = offset + length;
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

std::optional<nlohmann::json> JsonText::parse(std::string_view text, int maxDepth) {
    Scan found = scan(text, maxDepth);
    if (found.tooDeep) return std::nullopt;
    nlohmann::json value;
    if (found.overflowing.empty()) {
        // The final false turns exceptions off; malformed text gives a discarded value instead.
        value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    } else {
        value = nlohmann::json::parse(withNulls(text, found), nullptr, false);
    }
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> JsonText::parseObject(std::string_view text, int maxDepth) {
    std::optional<nlohmann::json> value = parse(text, maxDepth);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

}  // namespace engine
