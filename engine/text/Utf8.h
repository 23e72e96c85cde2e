// UTF-8 decoding for text display: every code point of a string, malformed bytes included.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The replacement character stands for each malformed or truncated sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes `text` into `out` (cleared first; its capacity is reused).
void decodeUtf8(std::string_view text, std::u32string& out);
std::u32string decodeUtf8(std::string_view text);
// Appends the UTF-8 form of `codePoint` to `out`.
void appendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
