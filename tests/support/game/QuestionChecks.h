// Checks of a question record against its table, written apart from the generator: operand
// ranges per level, the answer computed again, the question text in its written form. Each
// check also notes the values seen, so a caller can tell that a whole range came up.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/vo/AdditionVO.h"
#include "models/vo/CountingVO.h"
#include "models/vo/DivisionVO.h"
#include "models/vo/MixedBagVO.h"
#include "models/vo/MultiplicationVO.h"
#include "models/vo/NumberSearchVO.h"
#include "models/vo/PercentageVO.h"
#include "models/vo/SubtractionVO.h"

// A whole number from low..high, or one of a list when the list is given.
struct Allowed {
    // The default bounds form an empty range, so an Allowed that is given neither bounds nor a
    // list contains nothing.
    int low = 0;
    int high = -1;
    // When this holds a value, contains, all and small go by it and ignore low and high.
    std::set<int> oneOf;

    bool contains(int n) const {
        return oneOf.empty() ? low <= n && n <= high : oneOf.count(n) > 0;
    }
    // Every value, when there are few enough for 10,000 draws to show them all.
    std::set<int> all() const {
        if (!oneOf.empty()) return oneOf;
        std::set<int> values;
        for (int n = low; n <= high; ++n) values.insert(n);
        return values;
    }
    // A list counts as small whatever its length. For a range, high - low is one less than the
    // number of values, so up to 100 values are small: 1..99 gives 98 and passes, 99..300 gives
    // 201 and does not.
    bool small() const { return !oneOf.empty() || high - low < 100; }
};

inline Allowed span(int low, int high) { return {low, high, {}}; }
// The bounds are an empty range, so a list without values allows nothing.
inline Allowed listOf(std::set<int> values) { return {0, -1, std::move(values)}; }

// Values seen per named slot.
using Seen = std::map<std::string, std::set<int>>;

// To be called after many draws. The noted values must equal the allowed ones exactly, so a value
// that never came up fails just as one out of range does. Wide ranges are passed over without a
// check.
inline void expectAllSeen(const Seen& seen, const std::string& slot, const Allowed& allowed,
                          const std::string& where) {
    if (!allowed.small()) return;
    auto found = seen.find(slot);
    // ASSERT leaves the function on a slot that was never noted, so the end iterator is not read
    // below.
    ASSERT_NE(found, seen.end()) << where << " " << slot;
    EXPECT_EQ(found->second, allowed.all()) << where << " " << slot;
}

// The separator goes before each number but the first: {3, 7} with "," gives "3,7", and no numbers
// give an empty text.
inline std::string joined(const std::vector<int>& numbers, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        text += (i ? separator : "") + std::to_string(numbers[i]);
    }
    return text;
}

// The tables, row 0 for level "1".
struct PairRow {
    Allowed first;
    Allowed second;
};

// The row is used as an index without a check, so it must be 0 to 5, here and in the other static
// tables. The rows are static, which keeps the returned reference valid.
inline const PairRow& additionTable(int row) {
    static const PairRow rows[] = {
        {span(1, 9), span(1, 9)},       {span(3, 30), span(3, 30)},
        {span(10, 99), span(1, 99)},    {span(99, 300), span(99, 300)},
        {span(99, 999), span(99, 999)}, {span(999, 9999), span(999, 9999)},
    };
    return rows[row];
}

// The first row admits just its listed values: 7 x 5 fails there although 7 lies between 2 and 10.
inline const PairRow& multiplicationTable(int row) {
    static const PairRow rows[] = {
        {listOf({2, 5, 10}), listOf({2, 5, 10})},
        {span(1, 5), span(1, 5)},
        {span(1, 10), span(1, 10)},
        {span(10, 99), span(1, 10)},
        {span(10, 999), span(1, 10)},
        {span(10, 9999), span(1, 10)},
    };
    return rows[row];
}

// Divisor, quotient.
inline const PairRow& divisionTable(int row) {
    // The dividend has no column, as it follows from the other two: in the last row it reaches 15
    // * 1000 = 15000.
    static const PairRow rows[] = {
        {listOf({2, 5, 10}), span(1, 10)},
        {listOf({2, 5, 10}), span(10, 30)},
        {listOf({2, 3, 4, 5, 10}), span(10, 30)},
        {span(5, 12), span(10, 200)},
        {span(5, 12), span(10, 200)},
        {span(5, 15), span(10, 1000)},
    };
    return rows[row];
}

// The size is asserted before v[0] and v[1] are read. A failed ASSERT ends only this function, not
// its caller, while a failed EXPECT lets the remaining checks run.
inline void checkAddition(const AdditionVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(additionTable(row).first.contains(v[0])) << vo.queText();
    EXPECT_TRUE(additionTable(row).second.contains(v[1])) << vo.queText();
    EXPECT_EQ(vo.ans(), std::to_string(v[0] + v[1]));
    EXPECT_EQ(vo.queText(), std::to_string(v[0]) + " + " + std::to_string(v[1]));
    EXPECT_EQ(vo.id(), "Addition");
    // The slots follow the table's columns, a for first and b for second, so that expectAllSeen
    // can compare them with the same row.
    seen["a"].insert(v[0]);
    seen["b"].insert(v[1]);
}

// x from the first range, then y from yLow up to a bound that may depend on x; the question
// puts the larger first.
inline bool subtractionDrawable(int x, int y, int row) {
    // In rows 0 to 2 the bound on y depends on x, so x is never the smaller. At row 1, x = 5
    // allows y from 2 to 5, while x = 20 allows 2 to 9.
    switch (row) {
        case 0:
            return 2 <= x && x <= 9 && 1 <= y && y <= x;
        case 1:
            return 3 <= x && x <= 20 && 2 <= y && y <= std::min(x, 9);
        case 2:
            return 5 <= x && x <= 99 && 4 <= y && y <= x;
        case 3:
        case 4:
            // From here on y does not depend on x and may be the larger: x = 120 with y = 500 is a
            // valid draw, and its question reads 500 - 120.
            return 99 <= x && x <= 999 && 98 <= y && y <= 999;
        default:
            return 999 <= x && x <= 9999 && 998 <= y && y <= 9999;
    }
}

inline void checkSubtraction(const SubtractionVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_GE(v[0], v[1]) << vo.queText();
    // The record keeps the larger number first and not which one was drawn as x, so the pair is
    // tried both ways round.
    EXPECT_TRUE(subtractionDrawable(v[0], v[1], row) || subtractionDrawable(v[1], v[0], row))
        << vo.queText() << " at row " << row;
    EXPECT_EQ(vo.ans(), std::to_string(v[0] - v[1]));
    EXPECT_EQ(vo.queText(), std::to_string(v[0]) + " - " + std::to_string(v[1]));
    EXPECT_EQ(vo.id(), "Subtraction");
    // The operands are not noted, only their difference. At row 0 it runs from 0, as in 9 - 9, to
    // 8, as in 9 - 1.
    seen["difference"].insert(v[0] - v[1]);
}

inline void checkMultiplication(const MultiplicationVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(multiplicationTable(row).first.contains(v[0])) << vo.queText();
    EXPECT_TRUE(multiplicationTable(row).second.contains(v[1])) << vo.queText();
    EXPECT_EQ(vo.ans(), std::to_string(v[0] * v[1]));
    EXPECT_EQ(vo.queText(), std::to_string(v[0]) + " x " + std::to_string(v[1]));
    EXPECT_EQ(vo.id(), "Multiplication");
    seen["a"].insert(v[0]);
    seen["b"].insert(v[1]);
    // Different pairs can share a product: the nine pairs of row 0 give just 4, 10, 20, 25, 50 and
    // 100.
    seen["product"].insert(v[0] * v[1]);
}

// The record holds dividend and divisor, the table divisor and quotient, so the quotient is worked
// out before it can be compared.
inline void checkDivision(const DivisionVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 2u);
    int divisor = v[1];
    // No row allows a divisor of 0, so once this assertion holds, the remainder and the division
    // below are defined.
    ASSERT_TRUE(divisionTable(row).first.contains(divisor)) << vo.queText();
    ASSERT_EQ(v[0] % divisor, 0) << vo.queText();
    int quotient = v[0] / divisor;
    EXPECT_TRUE(divisionTable(row).second.contains(quotient)) << vo.queText();
    EXPECT_EQ(vo.ans(), std::to_string(quotient));
    EXPECT_EQ(vo.queText(), std::to_string(v[0]) + " / " + std::to_string(divisor));
    EXPECT_EQ(vo.id(), "Division");
    // Noted in the order of the table, not of the record: 60 / 5 puts 5 in a and 12 in b.
    seen["a"].insert(divisor);
    seen["b"].insert(quotient);
}

struct PercentageRow {
    std::set<int> percents;
    std::set<int> wholes;
};

// Builds its row on each call and returns it by value. A row outside 0 to 4 takes the last case.
inline PercentageRow percentageTable(int row) {
    const std::vector<int> evenUpTo10 = {2, 4, 6, 8, 10};
    const std::vector<int> evenUpTo5 = {2, 4};
    // Multiplies every pair and lets the set merge equal results. With 10, {2, 4, 6, 8, 10} and
    // {2, 4}, ten pairs give eight values: 40, 80, 120, 160, 200, 240, 320 and 400.
    auto products = [](int tens, const std::vector<int>& first, const std::vector<int>& second) {
        std::set<int> values;
        for (int a : first) {
            for (int b : second) values.insert(tens * a * b);
        }
        return values;
    };
    const std::set<int> small = {10, 25, 50, 75};
    const std::set<int> wide = {20, 25, 30, 50, 60, 70, 75, 80, 90};
    switch (row) {
        case 0:
            // The second list {1} leaves the products as they are, so the wholes are 20, 40, 60,
            // 80 and 100.
            return {small, products(10, evenUpTo10, {1})};
        case 1:
            return {{20, 25, 30, 50, 75}, products(10, evenUpTo10, {1})};
        case 2:
            return {wide, products(10, evenUpTo10, evenUpTo5)};
        case 3:
            // The one row that can give decimal answers, such as 10% of 4 = 0.4. In the other rows
            // the wholes are multiples of 20 and the percents multiples of 5, so their product
            // divides by 100.
            return {small, products(1, evenUpTo10, evenUpTo10)};
        case 4:
            return {wide, products(10, evenUpTo10, evenUpTo5)};
        default:
            return {wide, products(10, evenUpTo10, evenUpTo10)};
    }
}

// p% of n in decimal, by whole-number arithmetic.
inline std::string percentText(int p, int n) {
    // The product is the answer in hundredths, which avoids floating-point rounding. For 10% of 4
    // it is 40: the whole part is 0, the rest "40" loses its zero, and the text is "0.4".
    int hundredths = p * n;
    std::string text = std::to_string(hundredths / 100);
    int rest = hundredths % 100;
    if (rest == 0) return text;
    // A rest below 10 needs its leading zero: 5 hundredths are ".05", not ".5".
    std::string digits = (rest < 10 ? "0" : "") + std::to_string(rest);
    // One removal is enough, since a rest of 0 has already returned and two digits cannot both be
    // zero here.
    if (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

inline void checkPercentage(const PercentageVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 2u);
    PercentageRow table = percentageTable(row);
    EXPECT_TRUE(table.percents.count(v[0])) << vo.queText();
    EXPECT_TRUE(table.wholes.count(v[1])) << vo.queText();
    EXPECT_EQ(vo.ans(), percentText(v[0], v[1])) << vo.queText();
    EXPECT_EQ(vo.queText(), std::to_string(v[0]) + "% of " + std::to_string(v[1]));
    EXPECT_EQ(vo.id(), "Percentage");
    seen["a"].insert(v[0]);
    seen["b"].insert(v[1]);
    // Holds 1 for an answer with a decimal point and 0 for a whole one, so both forms can be
    // looked for afterwards.
    seen["decimal answers"].insert(vo.ans().find('.') != std::string::npos ? 1 : 0);
}

struct CountingRow {
    // One range for both v[0] and v[1]; the third number has its own, which overlaps this one in
    // every row.
    Allowed targets;
    Allowed third;
};

inline const CountingRow& countingTable(int row) {
    static const CountingRow rows[] = {
        {span(3, 5), span(3, 8)},  {span(5, 7), span(4, 9)},   {span(6, 8), span(5, 11)},
        {span(7, 9), span(6, 11)}, {span(8, 11), span(7, 12)}, {span(9, 12), span(8, 13)},
    };
    return rows[row];
}

inline void checkCounting(const CountingVO& vo, int row, Seen& seen) {
    const std::vector<int>& v = vo.valueArr();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(countingTable(row).targets.contains(v[0])) << v[0];
    EXPECT_TRUE(countingTable(row).targets.contains(v[1])) << v[1];
    EXPECT_TRUE(countingTable(row).third.contains(v[2])) << v[2];
    // The range checks do not rule out equal numbers: at row 0 the values 4, 4 and 6 are all in
    // range, yet they must fail.
    EXPECT_NE(v[0], v[1]);
    EXPECT_NE(v[2], v[0]);
    EXPECT_NE(v[2], v[1]);
    // The last row sets this bound: its targets go up to 12, and two different ones add up to at
    // most 12 + 11.
    EXPECT_LE(v[0] + v[1], 23);
    // The answer is the first number as it stands; nothing is computed from the other two.
    EXPECT_EQ(vo.ans(), std::to_string(v[0]));
    EXPECT_EQ(vo.id(), "Counting");
    seen["c"].insert(v[0]);
    seen["d"].insert(v[1]);
    seen["w"].insert(v[2]);
}

// Rows 0 to 2 ask for 3 numbers, rows 3 and 4 for 4, and row 5 for 5.
inline int toFind(int row) { return row < 3 ? 3 : row < 5 ? 4 : 5; }

// Works back from the question text. The text decides the kind of board, which gives the range of
// its values and the test `meets`. The answer is then collected again from the board and compared
// with the record's.
inline void checkNumberSearch(const NumberSearchVO& vo, int row, Seen& seen) {
    // Board values for "greater" and "less" by row. The next two tables give those for odd and
    // even boards and the divisors for multiples; `largest` is the top of a multiples board, which
    // starts at 1.
    static const Allowed compare[] = {span(1, 15),  span(15, 30), span(30, 45),
                                      span(45, 60), span(60, 75), span(75, 99)};
    static const Allowed parity[] = {span(1, 25),  span(15, 45), span(35, 60),
                                     span(55, 80), span(65, 90), span(75, 99)};
    static const Allowed divisors[] = {span(2, 4),   span(5, 7),   span(8, 10),
                                       span(11, 13), span(14, 16), span(17, 20)};
    static const int largest[] = {20, 35, 50, 65, 80, 100};
    const std::vector<int>& board = vo.valueArr();
    ASSERT_EQ(board.size(), 12u);
    // A set drops repeats, so it has 12 members only when all the board's numbers differ.
    ASSERT_EQ(std::set<int>(board.begin(), board.end()).size(), 12u) << joined(board, ",");
    int n = toFind(row);
    EXPECT_EQ(vo.maxAns(), n);
    EXPECT_EQ(vo.id(), "Number_Search");

    const std::string text = vo.queText();
    std::function<bool(int)> meets;
    std::string kind;
    Allowed range;
    int found = 0;
    int v = 0;
    char word[8] = {};
    // sscanf only extracts the numbers and does not notice wrong or extra text after the last one.
    // The sentence is therefore rebuilt with the expected count and compared as a whole.
    auto is = [&](const std::string& written) { return text == written; };
    const std::string count = std::to_string(n);
    if (std::sscanf(text.c_str(), "find %d numbers greater than %d", &found, &v) == 2 &&
        is("find " + count + " numbers greater than " + std::to_string(v))) {
        kind = "greater";
        range = compare[row];
        // The limit must leave n values above it in the range: at row 0, with 1..15 and three to
        // find, v may be at most 12, which leaves 13, 14 and 15.
        EXPECT_TRUE(span(range.low, range.high - n).contains(v)) << text;
        meets = [v](int x) { return x > v; };
    } else if (std::sscanf(text.c_str(), "find %d numbers less than %d", &found, &v) == 2 &&
               is("find " + count + " numbers less than " + std::to_string(v))) {
        kind = "less";
        range = compare[row];
        // The same from below: at row 0, v must be at least 1 + 3 = 4, which leaves 1, 2 and 3.
        EXPECT_TRUE(span(range.low + n, range.high).contains(v)) << text;
        meets = [v](int x) { return x < v; };
    } else if (std::sscanf(text.c_str(), "find %d multiples of %d", &found, &v) == 2 &&
               is("find " + count + " multiples of " + std::to_string(v))) {
        int d = v;
        kind = "multiples";
        range = span(1, largest[row]);
        EXPECT_TRUE(divisors[row].contains(d)) << text;
        meets = [d](int x) { return x % d == 0; };
        // The other numbers on the board may not be smaller than the divisor: with d = 4, a 3
        // fails.
        for (int x : board) {
            if (x % d != 0) {
                EXPECT_GE(x, d) << text;
            }
        }
        seen["divisor"].insert(d);
        // Only five multiples of 20 exist up to 100, and a multiples board must hold five, so this
        // case has a single possible set.
        if (row == 5 && d == 20) {
            std::set<int> multiples;
            for (int x : board) {
                if (x % d == 0) multiples.insert(x);
            }
            EXPECT_EQ(multiples, (std::set<int>{20, 40, 60, 80, 100}));
        }
    } else if (std::sscanf(text.c_str(), "find %d %4s numbers", &found, word) == 2 &&
               (is("find " + count + " odd numbers") || is("find " + count + " even numbers"))) {
        // The text is already known to be one of the two sentences, so what is not "odd" is
        // "even". The %4s limit keeps the word and its terminator within the buffer.
        bool odd = std::string(word) == "odd";
        kind = odd ? "odd" : "even";
        range = parity[row];
        meets = [odd](int x) { return (x % 2 != 0) == odd; };
    } else {
        ADD_FAILURE() << "instruction not in a written form with " << n << " to find: " << text;
        // ADD_FAILURE does not stop the function, and `meets` is still empty here: calling it
        // would throw.
        return;
    }
    std::vector<int> expected;
    for (int x : board) {
        // The range binds every number on the board, not only those that answer the question.
        EXPECT_TRUE(range.contains(x)) << text << ": " << x;
        if (meets(x)) expected.push_back(x);
    }
    // The matches were gathered in board order, so the record's answer must list them in that
    // order too.
    EXPECT_EQ(vo.ans(), joined(expected, ",")) << text;
    EXPECT_GE(static_cast<int>(expected.size()), n) << text;
    // A "greater" or "less" board may hold any number of matches from n up. The other kinds hold
    // exactly five, even where the text asks for three or four.
    if (kind != "greater" && kind != "less") {
        EXPECT_EQ(expected.size(), 5u) << text;
    }
    // At level 1 the text skip keeps 2 off an odd board whose planted numbers hold a 2, and 1
    // off an even board whose planted numbers hold a 1.
    if (row == 0 && (kind == "odd" || kind == "even")) {
        char digit = kind == "odd" ? '2' : '1';
        int kept = kind == "odd" ? 2 : 1;
        // The joined text is searched for the digit anywhere in a number: the odd numbers 3, 7, 9,
        // 15 and 21 hold a 2 because of 21, so 2 itself must be off that board.
        bool plantedHoldsDigit = joined(expected, ",").find(digit) != std::string::npos;
        bool keptOnBoard = std::find(board.begin(), board.end(), kept) != board.end();
        if (plantedHoldsDigit) {
            EXPECT_FALSE(keptOnBoard) << text << ": " << joined(board, ",");
        }
        // Notes both outcomes, so a caller can tell that boards with and without the digit came
        // up.
        seen[kind + " skip"].insert(plantedHoldsDigit ? 1 : 0);
    }
    // The value is always 1; it is the presence of the slot that shows the kind was drawn.
    seen["kind " + kind].insert(1);
}

// Checks any record of the seven games, by its kind.
inline void checkGameRecord(const GameBaseVO& vo, int row, Seen& seen) {
    // A pointer cast gives null for a record of another kind, so the first cast that succeeds
    // picks the check. A null from all seven is a failure, not a silent pass.
    if (auto* r = dynamic_cast<const AdditionVO*>(&vo)) return checkAddition(*r, row, seen);
    if (auto* r = dynamic_cast<const SubtractionVO*>(&vo)) return checkSubtraction(*r, row, seen);
    if (auto* r = dynamic_cast<const MultiplicationVO*>(&vo)) {
        return checkMultiplication(*r, row, seen);
    }
    if (auto* r = dynamic_cast<const DivisionVO*>(&vo)) return checkDivision(*r, row, seen);
    if (auto* r = dynamic_cast<const PercentageVO*>(&vo)) return checkPercentage(*r, row, seen);
    if (auto* r = dynamic_cast<const CountingVO*>(&vo)) return checkCounting(*r, row, seen);
    if (auto* r = dynamic_cast<const NumberSearchVO*>(&vo)) return checkNumberSearch(*r, row, seen);
    ADD_FAILURE() << "not a record of the seven games";
}
