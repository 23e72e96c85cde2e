/*
 * Converts between UTF-8 bytes and code points. Decoding reads a lead byte for the length, gathers
 * continuation bytes until the sequence is full or broken, and then checks the value. Bad input
 * yields replacement characters instead of an error, and each step consumes at least one byte, so
 * decoding always ends.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Length of the sequence that `lead` starts and the bits the lead byte carries; 0 when `lead`
// cannot start one.
int sequenceLength(unsigned char lead, char32_t& bits) {
    // The comma stores the lead's payload bits first and then returns the length.
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool isValid(char32_t cp, int length) {
    // The smallest value each length may carry, indexed by length, which rejects overlong forms:
    // C0 80 decodes to 0 in two bytes, below 0x80.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp >= kMinimum[length] && cp <= 0x10FFFF && !surrogate;
}

}  // namespace

void decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        int length = sequenceLength(static_cast<unsigned char>(text[i]), cp);
        int taken = 1;
        for (; length > 0 && taken < length && i + taken < text.size(); ++taken) {
            auto next = static_cast<unsigned char>(text[i + taken]);
            if ((next & 0xC0) != 0x80) break;
            cp = (cp << 6) | (next & 0x3F);
        }
        // A broken sequence consumes just the bytes that fitted. E2 82 41 gives one replacement
        // for the first two bytes, and 41 is then read afresh as A.
        bool complete = length > 0 && taken == length;
        out.push_back(complete && isValid(cp, length) ? cp : kReplacementCharacter);
        i += complete ? length : taken;
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    decodeUtf8(text, out);
    return out;
}

void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace engine
