/*
 * Checks how a stored player document is read, repaired and written back. Most tests start from
 * the first-run document, damage a few fields, pass the text through parse and then repair, and
 * compare the result with what was stored. The first run holds 1500 coins and three of each
 * power-up while the defaults hold none, so a zero in the result shows that a value came from the
 * defaults. Fields the code does not know have to survive unchanged.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DocumentShape.h"
#include "models/UserDataDocument.h"

using nlohmann::json;

namespace {

// The ceiling for stored counts: larger numbers that a double or an unsigned integer can still
// hold are brought down to it.
constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();

// Takes text through parse and repair and expects a document without faults. If the text is
// refused, the expectation fails and a null document is returned, so repair never runs on an empty
// optional.
json repaired(const std::string& text) {
    std::optional<json> document = UserDataDocument::parse(text);
    EXPECT_TRUE(document.has_value()) << text;
    if (!document) return {};
    UserDataDocument::repair(*document);
    EXPECT_EQ(firstFaultOf(*document), "") << text;
    return *document;
}

TEST(UserDataDocument, FirstRunDiffersFromTheDefaultsOnlyInCoinsAndPowerUps) {
    json defaults = UserDataDocument::defaults();
    json first = UserDataDocument::firstRun();
    EXPECT_EQ(firstFaultOf(defaults), "");
    EXPECT_EQ(firstFaultOf(first), "");
    EXPECT_EQ(defaults["gameData"]["coins"], 0);
    EXPECT_EQ(first["gameData"]["coins"], 1500);
    EXPECT_EQ(first["gameData"]["bonus"],
              (json{{"skips", 3}, {"hourGlasses", 3}, {"hints", 3}, {"batteries", 3}}));
    EXPECT_EQ(defaults["gameData"]["bonus"],
              (json{{"skips", 0}, {"hourGlasses", 0}, {"hints", 0}, {"batteries", 0}}));
    // With coins and power-ups levelled, full equality proves that no other field differs.
    first["gameData"]["coins"] = 0;
    first["gameData"]["bonus"] = defaults["gameData"]["bonus"];
    EXPECT_EQ(first, defaults);
    EXPECT_EQ(defaults["name"], "Test User");
    EXPECT_FALSE(defaults["gameData"].contains("DailyChallenge"));
    EXPECT_EQ(defaults["gameData"]["Counting"],
              (json{{"userLevel", "1"},
                    {"playingLevel", "1"},
                    {"scoreData", {{"highScore", 0}, {"roundScore", 0}}}}));
}

TEST(UserDataDocument, CompleteDocumentIsTakenUnchanged) {
    json stored = UserDataDocument::firstRun();
    stored["gameData"]["coins"] = 42;
    stored["gameData"]["Addition"]["userLevel"] = "4";
    stored["gameData"]["pindoCostumes"]["hats"] = {{"part", "hats"}, {"value", "costume0013"}};
    // The same costume listed twice is not a fault, so repair must leave both entries.
    stored["gameData"]["purchasedCostumes"]["hats"] = {"costume0013", "costume0013"};
    stored["gameData"]["futureFeature"] = {{"x", 1}};
    stored["extra"] = "kept";
    json document = *UserDataDocument::parse(stored.dump());
    // Repair returns false when it had nothing to change, and the comparison after it confirms
    // that the document was not touched.
    EXPECT_FALSE(UserDataDocument::repair(document));
    EXPECT_EQ(document, stored);
}

TEST(UserDataDocument, TextsThatAreNotADocumentAreRefused) {
    // One level more than the limit, before the surrounding object is even counted. Brackets are
    // properly closed, so depth is the only reason to refuse this text.
    std::string deep(UserDataDocument::MAX_DEPTH + 1, '[');
    deep += std::string(UserDataDocument::MAX_DEPTH + 1, ']');
    std::vector<std::string> texts = {
        "",
        "   ",
        "not json",
        "{\"gameData\": {",
        "[1, 2]",
        "\"text\"",
        "42",
        "null",
        "{\"name\": \"\xff\xfe\"}",
        "{\"a\": 1} trailing",
        "{\"x\": " + deep + "}",
    };
    // Refusal means an empty optional and not an exception, which would end the test. The message
    // is cut to 40 characters because the deep text can be long.
    for (const std::string& text : texts) {
        EXPECT_FALSE(UserDataDocument::parse(text).has_value()) << text.substr(0, 40);
    }
}

TEST(UserDataDocument, NestingWithinTheLimitIsKept) {
    // The surrounding object counts as a level too, so MAX_DEPTH - 1 arrays inside it reach
    // exactly the limit.
    std::string nested(UserDataDocument::MAX_DEPTH - 1, '[');
    nested += std::string(UserDataDocument::MAX_DEPTH - 1, ']');
    json document = repaired("{\"x\": " + nested + ", \"brackets\": \"[[[[[[\"}");
    EXPECT_TRUE(document["x"].is_array());
    EXPECT_EQ(document["brackets"], "[[[[[[");
}

TEST(UserDataDocument, MissingPartsComeFromTheDefaultsNotTheFirstRun) {
    json noGameData = repaired(R"({"name": "Ada", "extra": [1, 2]})");
    EXPECT_EQ(noGameData["name"], "Ada");
    EXPECT_EQ(noGameData["extra"], json({1, 2}));
    EXPECT_EQ(noGameData["gameData"], UserDataDocument::defaults()["gameData"]);

    // The document has game data but no bonus part, so the power-ups become 0 and not 3: a damaged
    // document does not hand out the first-run gift again. The stored coins and music setting
    // stay.
    json noBonus = repaired(R"({"gameData": {"coins": 700, "music": false}})");
    EXPECT_EQ(noBonus["gameData"]["coins"], 700);
    EXPECT_EQ(noBonus["gameData"]["music"], false);
    EXPECT_EQ(noBonus["gameData"]["bonus"]["skips"], 0);
    EXPECT_EQ(noBonus["name"], "Test User");

    // Missing power-ups are filled in one by one beside the stored 9 hints, and the unknown
    // "mystery" entry is kept.
    json oneHint = repaired(R"({"gameData": {"bonus": {"hints": 9, "mystery": 4}}})");
    EXPECT_EQ(
        oneHint["gameData"]["bonus"],
        (json{{"skips", 0}, {"hourGlasses", 0}, {"hints", 9}, {"batteries", 0}, {"mystery", 4}}));
}

TEST(UserDataDocument, MissingGameEntryIsAddedAndOthersKept) {
    json stored = UserDataDocument::firstRun();
    stored["gameData"].erase("Counting");
    // Only one half of the score is removed, to show that repair fills gaps inside a nested object
    // without replacing it: the high score of 3300 stays and the round score becomes 0.
    stored["gameData"]["Division"]["scoreData"].erase("roundScore");
    stored["gameData"]["Division"]["scoreData"]["highScore"] = 3300;
    stored["gameData"]["Division"]["note"] = "unknown but kept";
    json document = repaired(stored.dump());
    EXPECT_EQ(document["gameData"]["Counting"],
              UserDataDocument::defaults()["gameData"]["Counting"]);
    EXPECT_EQ(document["gameData"]["Division"]["scoreData"],
              (json{{"highScore", 3300}, {"roundScore", 0}}));
    EXPECT_EQ(document["gameData"]["Division"]["note"], "unknown but kept");
    EXPECT_EQ(document["gameData"]["coins"], 1500);
}

// One damaged field: a JSON pointer to it, the value put there before the repair and the value
// expected after it.
struct WrongValue {
    const char* path;
    json stored;
    json expected;
};

// Numbers are fitted where possible: 12.7 loses its fraction, negatives become 0, and 1e300 or the
// largest unsigned value become the ceiling. Other types fall back to the default of that field.
// An empty user level is a valid value and stays empty.
TEST(UserDataDocument, WronglyTypedOrOutOfRangeValuesTakeTheirDefaults) {
    std::vector<WrongValue> cases = {
        {"/gameData/coins", true, 0},
        {"/gameData/coins", -250, 0},
        {"/gameData/coins", 12.7, 12},
        {"/gameData/coins", 1e300, maxCount},
        {"/gameData/coins", -1e300, 0},
        {"/gameData/coins", std::numeric_limits<std::uint64_t>::max(), maxCount},
        {"/gameData/music", "yes", true},
        {"/gameData/music", false, false},
        {"/gameData/bonus", json::array({1, 2}),
         json{{"skips", 0}, {"hourGlasses", 0}, {"hints", 0}, {"batteries", 0}}},
        {"/gameData/bonus/batteries", nullptr, 0},
        {"/gameData/pindoCostumes", "hat", json::object()},
        {"/gameData/purchasedCostumes", 5, json::object()},
        {"/gameData/Addition", "level 3", UserDataDocument::defaults()["gameData"]["Addition"]},
        {"/gameData/Addition/userLevel", "abc", "1"},
        {"/gameData/Addition/userLevel", "", ""},
        {"/gameData/Addition/playingLevel", json::object(), "1"},
        {"/gameData/Addition/scoreData", json::array(), json{{"highScore", 0}, {"roundScore", 0}}},
        {"/name", 7, "Test User"},
    };
    for (const WrongValue& wrong : cases) {
        json stored = UserDataDocument::firstRun();
        // A marker in a neighbouring game, different from its default, so that a repair which
        // reset too much would show.
        stored["gameData"]["Subtraction"]["userLevel"] = "5";
        stored[json::json_pointer(wrong.path)] = wrong.stored;
        json document = repaired(stored.dump());
        SCOPED_TRACE(std::string(wrong.path) + " = " + wrong.stored.dump());
        EXPECT_EQ(document[json::json_pointer(wrong.path)], wrong.expected);
        // Nothing else moved.
        EXPECT_EQ(document["gameData"]["Subtraction"]["userLevel"], "5");
        // When the bonus object itself was damaged all its counts fall to 0; in the other cases
        // the three skips of the first run must remain.
        if (std::string(wrong.path) != "/gameData/bonus") {
            EXPECT_EQ(document["gameData"]["bonus"]["skips"], 3);
        }
    }
}

// Values stored under another type whose meaning is still plain are read as what they mean;
// everything else in the document is kept as stored.
TEST(UserDataDocument, TypeConfusedValuesAreReadWhereTheirMeaningIsPlain) {
    // Text counts are trimmed and read as numbers, so " 250 " gives 250 and "1e3" gives 1000, but
    // "inf" gives 0. Levels become text between "1" and "6": 12 ends as "6" and -2 as "1". A
    // fractional level such as 2.5 is not rounded but reset to "1", while 3.0 is whole and gives
    // "3".
    std::vector<WrongValue> cases = {
        {"/gameData/coins", "100", 100},
        {"/gameData/coins", " 250 ", 250},
        {"/gameData/coins", "12.7", 12},
        {"/gameData/coins", "-40", 0},
        {"/gameData/coins", "lots", 0},
        {"/gameData/coins", "", 0},
        {"/gameData/coins", "1e3", 1000},
        {"/gameData/coins", "inf", 0},
        {"/gameData/bonus/hints", "5", 5},
        {"/gameData/Addition/scoreData/highScore", "900", 900},
        {"/gameData/Addition/scoreData/roundScore", "\t150\n", 150},
        {"/gameData/Addition/userLevel", 3, "3"},
        {"/gameData/Addition/userLevel", 3.0, "3"},
        {"/gameData/Addition/userLevel", " 2", "2"},
        {"/gameData/Addition/userLevel", "4 ", "4"},
        {"/gameData/Addition/userLevel", "7", "6"},
        {"/gameData/Addition/userLevel", 12, "6"},
        {"/gameData/Addition/userLevel", "0", "1"},
        {"/gameData/Addition/userLevel", -2, "1"},
        {"/gameData/Addition/userLevel", 2.5, "1"},
        {"/gameData/Addition/userLevel", "2.5", "1"},
        {"/gameData/Addition/userLevel", true, "1"},
        {"/gameData/Addition/userLevel", "two", "1"},
    };
    for (const WrongValue& wrong : cases) {
        SCOPED_TRACE(std::string(wrong.path) + " = " + wrong.stored.dump());
        json stored = UserDataDocument::firstRun();
        stored["gameData"]["Subtraction"]["userLevel"] = "5";
        stored["gameData"]["coins"] = 640;
        stored["gameData"]["futureFeature"] = "kept";
        // Written after the markers, since the coin cases have to replace the 640 set above.
        stored[json::json_pointer(wrong.path)] = wrong.stored;
        // The expected document is the stored one with a single field exchanged, so comparing the
        // whole catches a change anywhere else.
        json expected = stored;
        expected[json::json_pointer(wrong.path)] = wrong.expected;
        EXPECT_EQ(repaired(stored.dump()), expected);
    }
}

// A playing level above the unlocked one would open an intro on a level no button shows and
// start nothing; it is brought down to the unlocked level.
TEST(UserDataDocument, ThePlayingLevelIsNeverAboveTheUnlockedOne) {
    // The first two members are the levels as stored, the last two the texts expected after the
    // repair.
    struct Row {
        json userLevel, playingLevel;
        const char *unlocked, *playing;
    };
    // Both levels are put into shape and the playing one is then held to the unlocked one: a
    // stored number 3 with "5" gives "3" and "3". An empty unlocked level stays empty and leaves
    // "1" as the playing level. A lower playing level, as in "4" with "2", is kept.
    const Row rows[] = {
        {"2", "6", "2", "2"}, {"6", "6", "6", "6"}, {"4", "2", "4", "2"}, {3, "5", "3", "3"},
        {"", "4", "", "1"},   {"4", "9", "4", "4"}, {"4", 2, "4", "2"},   {"1", " 3", "1", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.userLevel.dump() + " / " + row.playingLevel.dump());
        json stored = UserDataDocument::firstRun();
        stored["gameData"]["Division"]["userLevel"] = row.userLevel;
        stored["gameData"]["Division"]["playingLevel"] = row.playingLevel;
        stored["gameData"]["Division"]["scoreData"]["highScore"] = 2100;
        json expected = stored;
        expected["gameData"]["Division"]["userLevel"] = row.unlocked;
        expected["gameData"]["Division"]["playingLevel"] = row.playing;
        EXPECT_EQ(repaired(stored.dump()), expected);
    }
}

// A number too large for a double cannot be held at all: it is repaired like a wrong type, and
// the rest of the document stays as stored.
TEST(UserDataDocument, NumbersBeyondADoubleAreRepairedAndTheRestKept) {
    // These go beyond what a double holds, unlike 1e300, which is still read and brought down to
    // the ceiling. Here the result is 0 whatever the sign.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"/gameData/coins", "1e400"},
        {"/gameData/coins", "-1e400"},
        {"/gameData/coins", std::string(400, '9')},
        {"/gameData/bonus/hints", "1E+999"},
        {"/gameData/Addition/scoreData/highScore", "123e99999"},
    };
    for (const auto& [path, literal] : cases) {
        SCOPED_TRACE(path + " = " + literal.substr(0, 20));
        json stored = UserDataDocument::firstRun();
        stored["gameData"]["coins"] = 777;
        stored["gameData"]["Subtraction"]["userLevel"] = "5";
        // A JSON value cannot hold such a number, so a marker string is stored first and its three
        // characters, quotes included, are replaced by the bare literal in the finished text.
        stored[json::json_pointer(path)] = "@";
        std::string text = stored.dump();
        text.replace(text.find("\"@\""), 3, literal);
        json document = repaired(text);
        EXPECT_EQ(document[json::json_pointer(path)], 0);
        json expected = stored;
        expected[json::json_pointer(path)] = 0;
        EXPECT_EQ(document, expected) << "every other field is kept";
    }
}

TEST(UserDataDocument, MalformedCostumeEntriesAreDropped) {
    json document = repaired(R"({"gameData": {
        "pindoCostumes": {"hats": {"part": "hats", "value": "c1"}, "ties": 4,
                          "socks": {"part": "socks"}, "specs": {"value": "c9"}},
        "purchasedCostumes": {"hats": ["c1", 2, null, "c2"], "ties": "c3", "shoes": []}}})");
    // An outfit entry needs a value: "socks" has none and goes, as does "ties", which is no
    // object. "specs" lacks only its part, which is filled in from its key.
    EXPECT_EQ(document["gameData"]["pindoCostumes"],
              (json{{"hats", {{"part", "hats"}, {"value", "c1"}}},
                    {"specs", {{"part", "specs"}, {"value", "c9"}}}}));
    // Entries that are not strings are taken out of a list, while a list that was empty from the
    // start stays. "ties" holds bare text instead of a list and is dropped whole.
    EXPECT_EQ(document["gameData"]["purchasedCostumes"],
              (json{{"hats", {"c1", "c2"}}, {"shoes", json::array()}}));
}

TEST(UserDataDocument, WritesTextThatIsNotValidUtf8WithoutFailing) {
    json document = UserDataDocument::defaults();
    // The byte C3 opens a two-byte UTF-8 sequence, but a space follows, so the text is invalid. A
    // plain dump of the library throws on such a string by default.
    document["gameData"]["pindoCostumes"]["hats"] = {{"part", "hats"}, {"value", "bad \xC3 text"}};
    std::string text = UserDataDocument::serialise(document);
    // Parse refuses invalid UTF-8, so getting a document back shows that the written text is
    // valid. What became of the bad byte is left open.
    ASSERT_TRUE(UserDataDocument::parse(text).has_value());
    EXPECT_EQ(firstFaultOf(repaired(text)), "");
}

}  // namespace
