// Reading JSON from outside the program (stored records, queue lines, asset descriptors) without
// trusting it: nesting is bounded before anything is built, since writing a value back out
// recurses once per level and a phone's main thread has a small stack.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

class JsonText {
public:
    JsonText() = delete;

    // Far deeper than any document the app writes.
    static constexpr int kMaxDepth = 64;

    // The value of `text`, or nothing when it is not JSON or nests deeper than `maxDepth`. A number
    // too large for a double reads as null, so one wild field spoils only itself. Never throws.
    static std::optional<nlohmann::json> parse(std::string_view text, int maxDepth = kMaxDepth);
    // The same, for a text that must be one object.
    static std::optional<nlohmann::json> parseObject(std::string_view text,
                                                     int maxDepth = kMaxDepth);
};

}  // namespace engine
