/*
 * Checks which texts JsonText reads and which it refuses. A refusal is an empty optional, not an
 * exception, so the tests look at has_value(). parseObject() also refuses valid JSON whose top
 * value is not an object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/runtime/JsonText.h"

using engine::JsonText;
using nlohmann::json;

namespace {

// nested(2, '[', ']') gives "[[]]". The closing character need not match, which also serves for
// unclosed text and for brackets inside a string.
std::string nested(int depth, char open, char close, const std::string& inside = "") {
    return std::string(depth, open) + inside + std::string(depth, close);
}

}  // namespace

// Refused before anything is built: a value this deep would overflow the stack when written back.
TEST(JsonText, NestingDeeperThanTheLimitIsRefused) {
    const int limit = JsonText::kMaxDepth;
    struct Row {
        std::string text;
        bool readable;
    };
    // The object around the arrays counts as a level itself, so it leaves room for only limit - 1
    // arrays inside it.
    const std::vector<Row> rows = {
        {nested(limit, '[', ']'), true},
        {nested(limit + 1, '[', ']'), false},
        {"{\"x\":" + nested(limit - 1, '[', ']') + "}", true},
        {"{\"x\":" + nested(limit, '[', ']') + "}", false},
        {"{\"x\":" + nested(100000, '[', ']') + "}", false},
        {nested(100000, '[', ' '), false},
        // Brackets inside strings, escaped quotes included, do not count.
        {"{\"x\":\"" + nested(1000, '[', '{') + "\\\"[[[\"}", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(JsonText::parse(row.text).has_value(), row.readable) << row.text.substr(0, 80);
    }
    // The second argument replaces the usual limit: five levels against four allowed.
    EXPECT_FALSE(JsonText::parse(nested(5, '[', ']'), 4).has_value());
}

// A number no double can hold spoils only its own value; every other number is read exactly.
TEST(JsonText, NumbersBeyondADoubleReadAsNullAndTheRestAsWritten) {
    // The 400 nines show that a plain integer can be too large as well. 1e-400 is too small
    // instead and reads as 0, not null. The value of "u" is the largest 64-bit unsigned number,
    // which a double would round, so equality proves it was kept as an integer.
    std::optional<json> value = JsonText::parseObject(
        R"({"coins":1e400,"low":-1E+999,"big":)" + std::string(400, '9') +
        R"(,"tiny":1e-400,"n":12.5,"i":-7,"u":18446744073709551615,"s":"1e400","a":[1e400,2]})");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE((*value)["coins"].is_null());
    EXPECT_TRUE((*value)["low"].is_null());
    EXPECT_TRUE((*value)["big"].is_null());
    EXPECT_EQ((*value)["tiny"], 0.0);
    EXPECT_EQ((*value)["n"], 12.5);
    EXPECT_EQ((*value)["i"], -7);
    EXPECT_EQ((*value)["u"], 18446744073709551615ull);
    EXPECT_EQ((*value)["s"], "1e400");
    EXPECT_EQ((*value)["a"], json::parse("[null,2]"));
}

TEST(JsonText, TextThatIsNotJsonOrNotAnObjectIsRefused) {
    for (const char* text : {"", "{", "{\"a\":1} trailing", "[1,2]", "nan", "{\"a\":01}"}) {
        EXPECT_FALSE(JsonText::parseObject(text).has_value()) << text;
    }
    // The same array was refused above only because parseObject() wants an object.
    EXPECT_TRUE(JsonText::parse("[1,2]").has_value());
}
