// A font that cannot be made: a missing or unreadable file, or a malformed glyph descriptor. The
// message names the file and, for a descriptor, the line.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class FontError : public std::runtime_error {
public:
    explicit FontError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
