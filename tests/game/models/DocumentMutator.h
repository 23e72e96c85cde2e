// Damaged player documents for the loader's tests.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "models/UserDataDocument.h"

// Builds damaged player documents: the tree edited (keys deleted, values of the wrong type,
// extreme numbers, deep nesting, unknown fields), then sometimes the text itself broken.
class DocumentMutator {
public:
    // The seed fixes the sequence of draws, so a failing document can be made again with the same
    // seed and the same calls. This holds within one standard library, as the results of
    // uniform_int_distribution may differ between libraries.
    explicit DocumentMutator(std::uint32_t seed)
        : rng_(seed), firstRun_(UserDataDocument::firstRun()), played_(played()) {}

    // One edited document as text, followed by `broken` copies of that text broken in some way.
    std::vector<std::string> next(int broken) {
        // Works on a copy, so the edits of one call do not reach the two base documents.
        nlohmann::json document = pick(2) == 0 ? firstRun_ : played_;
        // Makes one to four edits, as pick(4) gives 0 to 3.
        for (int edits = 1 + pick(4); edits > 0; --edits) editTree(document);
        std::vector<std::string> texts = {UserDataDocument::serialise(document)};
        for (int i = 0; i < broken; ++i) {
            // Copies the unbroken first text, so damage from one round does not carry over to the
            // next.
            texts.push_back(texts.front());
            breakText(texts.back());
        }
        return texts;
    }

private:
    // Gives 0 to n - 1, both included. n must be at least 1, because the distribution needs a
    // lower bound that is not above the upper one.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Gives the edits a document with filled-in costumes, coins and a level, so that they can
    // reach entries inside those objects.
    static nlohmann::json played() {
        nlohmann::json document = UserDataDocument::firstRun();
        document["gameData"]["coins"] = 86400;
        document["gameData"]["Addition"]["userLevel"] = "4";
        // A list made up of pairs that start with a text becomes a JSON object, here with the keys
        // "part" and "value". The one-text list for the purchased costumes becomes an array.
        document["gameData"]["pindoCostumes"]["hats"] = {{"part", "hats"},
                                                         {"value", "costume0007"}};
        document["gameData"]["purchasedCostumes"]["hats"] = {"costume0007"};
        return document;
    }

    // Mixes the ends of the 64-bit ranges, doubles far outside them, negatives down to -999,
    // fractions, the smallest positive double and plain digits, to try out a reader's range and
    // type checks.
    nlohmann::json number() {
        switch (pick(9)) {
            case 0:
                return std::numeric_limits<std::int64_t>::max();
            case 1:
                return std::numeric_limits<std::int64_t>::min();
            case 2:
                return std::numeric_limits<std::uint64_t>::max();
            case 3:
                return 1e300;
            case 4:
                return -1e300;
            case 5:
                return -pick(1000);
            case 6:
                return pick(1000) / 7.0;
            case 7:
                return 4.9e-324;
            default:
                return pick(10);
        }
    }

    nlohmann::json value(int depth) {
        // From depth 3 on just the five plain kinds can be drawn, which ends the recursion. A
        // value started at depth 0 thus has at most three containers around its innermost part.
        switch (pick(depth > 2 ? 5 : 7)) {
            case 0:
                return nullptr;
            case 1:
                return pick(2) == 0;
            case 2:
                return number();
            case 3:
                return std::string(static_cast<std::size_t>(pick(4)), 'a' + pick(26));
            case 4:
                return std::to_string(pick(9));
            case 5:
                // Asks for an array outright: in a plain braced list, two inner arrays that each
                // held a text and a value would be taken for an object.
                return nlohmann::json::array({value(depth + 1), value(depth + 1)});
            default:
                return nlohmann::json{{"k" + std::to_string(pick(3)), value(depth + 1)}};
        }
    }

    // Wraps the value in 1 to 100 layers, each an array or an object with the key "n". The old
    // value stays intact at the bottom.
    nlohmann::json nested(nlohmann::json inner) {
        for (int depth = 1 + pick(100); depth > 0; --depth) {
            inner = pick(2) == 0 ? nlohmann::json::array({std::move(inner)})
                                 : nlohmann::json{{"n", std::move(inner)}};
        }
        return inner;
    }

    // Walks down from the root to a random object member and changes it.
    void editTree(nlohmann::json& document) {
        nlohmann::json* node = &document;
        // An empty or non-object root ends the loop at once and stays as it is. The test for empty
        // also keeps pick from being called with 0.
        while (node->is_object() && !node->empty()) {
            auto member = std::next(node->begin(), pick(static_cast<int>(node->size())));
            // A filled object is entered two times out of three and otherwise edited as a whole,
            // so edits land at different depths.
            bool descend = member->is_object() && !member->empty() && pick(3) != 0;
            if (!descend) {
                edit(*node, member.key());
                return;
            }
            // Descending needs a filled object, so the loop condition holds again and the walk
            // ends in an edit.
            node = &*member;
        }
    }

    void edit(nlohmann::json& object, const std::string& key) {
        switch (pick(5)) {
            case 0:
                object.erase(key);
                break;
            case 1:
                object[key] = value(0);
                break;
            case 2:
                object[key] = number();
                break;
            case 3:
                object[key] = nested(object[key]);
                break;
            default:
                // Leaves the chosen member alone and adds a field beside it. Five names are
                // possible, so a later edit may overwrite an earlier unknown field.
                object["unknown" + std::to_string(pick(5))] = value(0);
                break;
        }
    }

    // Needs a text that is not empty, since three of the cases draw a position below its size. A
    // serialised document has at least one character.
    void breakText(std::string& text) {
        static const std::vector<std::string> badUtf8 = {"\xff", "\xc3", "\xc0\x80", "\xed\xa0\x80",
                                                         "\xf4\x90\x80\x80"};
        switch (pick(5)) {
            case 0:
                text.clear();
                break;
            case 1:
                // The new length is 0 to size - 1, so at least the last character is lost.
                text.resize(static_cast<std::size_t>(pick(static_cast<int>(text.size()))));
                break;
            case 2: {
                // Inside a text value, where the reader must check the bytes.
                std::size_t quote =
                    text.find('"', static_cast<std::size_t>(pick(static_cast<int>(text.size()))));
                // With no quote after the chosen position the bytes go in at index 1, which a text
                // of one or more characters allows.
                if (quote == std::string::npos) quote = 0;
                text.insert(quote + 1, badUtf8[static_cast<std::size_t>(pick(5))]);
                break;
            }
            case 3:
                text[static_cast<std::size_t>(pick(static_cast<int>(text.size())))] =
                    static_cast<char>(pick(256));
                break;
            default:
                // Replaces the whole text with 0 to 39 copies of one byte, so nothing of the
                // document remains.
                text =
                    std::string(static_cast<std::size_t>(pick(40)), static_cast<char>(pick(256)));
                break;
        }
    }

    std::mt19937 rng_;
    nlohmann::json firstRun_;
    nlohmann::json played_;
};
