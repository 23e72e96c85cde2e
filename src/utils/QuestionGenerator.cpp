/*
 * Draws random operands for a game at a level and wraps them in a question record. A level text is
 * first replaced by "1" if it is not valid, then turned into a row number that picks the ranges
 * from a table. The arithmetic and counting draws return plain numbers, while number search builds
 * a board with its question text and a test for right answers. Outside the Mixed Bag, the level
 * check then compares the player's score with the level's threshold and stores the playing level
 * in UserDataModel.
 */
#include "utils/QuestionGenerator.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "models/GameTable.h"
#include "models/LevelConfig.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "utils/MathRandom.h"

namespace {

// The tables below have one row for each level up to this one. A higher value without new rows
// would index past their ends, and isLevel reads a single digit, so 9 is the ceiling.
constexpr int LAST_LEVEL = 6;

// One operand: a whole number from low..high, or one entry of a list when the list is given.
struct Pick {
    int low;
    int high;
    // A list with entries wins, and low and high are then ignored.
    std::vector<int> oneOf;

    int draw() const {
        return oneOf.empty() ? MathRandom::randRange(low, high)
                             : MathRandom::getUniqueRandValueFromArray(oneOf);
    }
};

Pick range(int low, int high) { return {low, high, {}}; }
Pick oneOf(std::vector<int> list) { return {0, 0, std::move(list)}; }

struct PickPair {
    Pick first;
    Pick second;
};

// Rows of the tables below are indexed by level - 1.
int rowOf(const std::string& level) { return level[0] - '1'; }

// The length is tested first, so level[0] is read only for a text of one character. An empty text,
// "12" and "7" are refused.
bool isLevel(const std::string& level) {
    return level.size() == 1 && level[0] >= '1' && level[0] - '0' <= LAST_LEVEL;
}

std::string validLevel(const std::string& level) { return isLevel(level) ? level : "1"; }

// The row is used as it comes, so it must be rowOf of a valid level, 0 to 5. The table is built on
// the first call and lasts for the rest of the program, which lets callers hold the reference.
const PickPair& additionRow(int row) {
    static const PickPair rows[] = {
        {range(1, 9), range(1, 9)},       {range(3, 30), range(3, 30)},
        {range(10, 99), range(1, 99)},    {range(99, 300), range(99, 300)},
        {range(99, 999), range(99, 999)}, {range(999, 9999), range(999, 9999)},
    };
    return rows[row];
}

// Level 1 takes both factors from 2, 5 and 10, and they are drawn separately, so 5 times 5 can
// come up. From level 4 only the first factor grows.
const PickPair& multiplicationRow(int row) {
    static const PickPair rows[] = {
        {oneOf({2, 5, 10}), oneOf({2, 5, 10})}, {range(1, 5), range(1, 5)},
        {range(1, 10), range(1, 10)},           {range(10, 99), range(1, 10)},
        {range(10, 999), range(1, 10)},         {range(10, 9999), range(1, 10)},
    };
    return rows[row];
}

// The divisor, then the quotient.
const PickPair& divisionRow(int row) {
    // Since quotients are listed instead of dividends, the dividend's size is a product: level 6
    // can reach 15 times 1000, or 15000.
    static const PickPair rows[] = {
        {oneOf({2, 5, 10}), range(1, 10)},        {oneOf({2, 5, 10}), range(10, 30)},
        {oneOf({2, 3, 4, 5, 10}), range(10, 30)}, {range(5, 12), range(10, 200)},
        {range(5, 12), range(10, 200)},           {range(5, 15), range(10, 1000)},
    };
    return rows[row];
}

std::vector<int> drawPair(const PickPair& pair) {
    int first = pair.first.draw();
    return {first, pair.second.draw()};
}

// x from xLow..xHigh, then y from yLow..yHigh, where yHigh is cut to x when yUpToX.
struct SubtractionRow {
    int xLow, xHigh, yLow, yHigh;
    bool yUpToX;
};

// Returns the larger number first, so the difference is never negative. At level 1, x = 4 limits y
// to 1 to 4; at level 4, x = 120 and y = 500 can be drawn and come back as {500, 120}. A row with
// yUpToX needs yLow no greater than xLow, or a small x would leave y an empty range.
std::vector<int> drawSubtraction(int row) {
    static const SubtractionRow rows[] = {
        {2, 9, 1, 9, true},        {3, 20, 2, 9, true},       {5, 99, 4, 99, true},
        {99, 999, 98, 999, false}, {99, 999, 98, 999, false}, {999, 9999, 998, 9999, false},
    };
    const SubtractionRow& r = rows[row];
    int x = MathRandom::randRange(r.xLow, r.xHigh);
    int y = MathRandom::randRange(r.yLow, r.yUpToX ? std::min(x, r.yHigh) : r.yHigh);
    return {std::max(x, y), std::min(x, y)};
}

// Multiplying back from the quotient makes the division come out whole: divisor 5 and quotient 12
// give {60, 5}. Divisors start at 2, so zero cannot occur.
std::vector<int> drawDivision(int row) {
    std::vector<int> divisorAndQuotient = drawPair(divisionRow(row));
    int divisor = divisorAndQuotient[0];
    return {divisor * divisorAndQuotient[1], divisor};
}

// p% of n, n being `tens` times a product of even numbers, each up to its own bound.
struct PercentageRow {
    std::vector<int> percents;
    int tens;
    // One even number is drawn for each bound; a bound of 5 allows 2 or 4.
    std::vector<int> evenBounds;
};

// Returns the percentage, then the whole. At level 3 the even numbers 8 and 4 give 10 * 8 * 4 =
// 320. Where tens is 10 the whole is a multiple of 20 and the percentages are multiples of 5, so
// the answer is a whole number: 75% of 20 is 15.
std::vector<int> drawPercentage(int row) {
    // These lists stand before the rows because the rows copy them when they are built.
    static const std::vector<int> small = {10, 25, 50, 75};
    static const std::vector<int> wide = {20, 25, 30, 50, 60, 70, 75, 80, 90};
    static const PercentageRow rows[] = {
        {small, 10, {10}},   {{20, 25, 30, 50, 75}, 10, {10}},
        {wide, 10, {10, 5}}, {small, 1, {10, 10}},
        {wide, 10, {10, 5}}, {wide, 10, {10, 10}},
    };
    const PercentageRow& r = rows[row];
    int percent = MathRandom::getUniqueRandValueFromArray(r.percents);
    int whole = r.tens;
    for (int bound : r.evenBounds) {
        whole *= MathRandom::getUniqueOddEvenRandNums(1, bound, 1, false)[0];
    }
    return {percent, whole};
}

// The two numbers already drawn are handed to the draw of the third, since its range overlaps
// theirs: level 1 takes two from 3 to 5 and the third from 3 to 8.
std::vector<int> drawCounting(int row) {
    struct Ranges {
        int low, high, thirdLow, thirdHigh;
    };
    static const Ranges rows[] = {{3, 5, 3, 8},  {5, 7, 4, 9},   {6, 8, 5, 11},
                                  {7, 9, 6, 11}, {8, 11, 7, 12}, {9, 12, 8, 13}};
    const Ranges& r = rows[row];
    std::vector<int> numbers = MathRandom::getUniqueRandNums(r.low, r.high, 2);
    numbers.push_back(MathRandom::getUniqueRandNums(r.thirdLow, r.thirdHigh, 1, numbers)[0]);
    return numbers;
}

// Planted numbers and fillers must add up to this: 5 and 7 on multiples, odd and even boards,
// `count` and the rest on the other two. Five is also the most that toFind asks for, so level 6
// still has enough right numbers.
constexpr int BOARD_SIZE = 12;
// Correct numbers planted on a multiples, odd or even board.
constexpr int PLANTED = 5;

// How many numbers the player must find.
int toFind(int row) { return row < 3 ? 3 : row < 5 ? 4 : 5; }

// The test holds its own copy of the drawn bound, so it still works after the builder has
// returned. It must agree with queText, because the answers are worked out from it.
struct Board {
    std::vector<int> numbers;
    std::string queText;
    std::function<bool(int)> meets;
};

struct Span {
    int low, high;
};

std::vector<int> concat(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// v stops at high - count so that enough numbers lie above it: at level 1, with a span of 1 to 15
// and a count of 3, v is at most 12, leaving 13, 14 and 15. Fillers come from the whole span and
// may exceed v too, so the board can hold more right numbers than the text asks for.
Board greaterBoard(int row, int count) {
    static const Span rows[] = {{1, 15}, {15, 30}, {30, 45}, {45, 60}, {60, 75}, {75, 99}};
    auto [low, high] = rows[row];
    int v = MathRandom::randRange(low, high - count);
    std::vector<int> planted = MathRandom::getUniqueRandNums(v + 1, high, count);
    std::vector<int> fillers =
        MathRandom::getUniqueRandNums(low, high, BOARD_SIZE - count, planted);
    return {concat(planted, fillers),
            "find " + std::to_string(count) + " numbers greater than " + std::to_string(v),
            [v](int n) { return n > v; }};
}

// The mirror of greaterBoard: v starts at low + count, so at level 1 it is at least 4, leaving 1,
// 2 and 3 below it. v itself may appear as a filler but does not count as less.
Board lessBoard(int row, int count) {
    static const Span rows[] = {{1, 15}, {15, 30}, {30, 45}, {45, 60}, {60, 75}, {75, 99}};
    auto [low, high] = rows[row];
    int v = MathRandom::randRange(low + count, high);
    std::vector<int> planted = MathRandom::getUniqueRandNums(low, v - 1, count);
    std::vector<int> fillers =
        MathRandom::getUniqueRandNums(low, high, BOARD_SIZE - count, planted);
    return {concat(planted, fillers),
            "find " + std::to_string(count) + " numbers less than " + std::to_string(v),
            [v](int n) { return n < v; }};
}

// In each row `largest` is five times divisorHigh, so even the biggest divisor has PLANTED
// multiples to offer: at level 1 a divisor of 4 has just 4, 8, 12, 16 and 20. Raising divisorHigh
// or PLANTED alone would leave too few.
Board multiplesBoard(int row, int count) {
    struct Multiples {
        int divisorLow, divisorHigh, largest;
    };
    static const Multiples rows[] = {{2, 4, 20},   {5, 7, 35},   {8, 10, 50},
                                     {11, 13, 65}, {14, 16, 80}, {17, 20, 100}};
    const Multiples& r = rows[row];
    int d = MathRandom::randRange(r.divisorLow, r.divisorHigh);
    std::vector<int> planted = MathRandom::getUniqueRandNumsMultipleOf(1, r.largest, PLANTED, d);
    std::vector<int> fillers =
        MathRandom::getUniqueRandNumsNotMultipleOf(d, r.largest, BOARD_SIZE - PLANTED, d);
    return {concat(planted, fillers),
            "find " + std::to_string(count) + " multiples of " + std::to_string(d),
            [d](int n) { return n % d == 0; }};
}

// Fillers take the opposite parity, so only the planted numbers are right. Each span must hold at
// least five numbers of one parity and seven of the other; 1 to 25 has 13 odd and 12 even.
Board parityBoard(int row, int count, bool isOdd) {
    static const Span rows[] = {{1, 25}, {15, 45}, {35, 60}, {55, 80}, {65, 90}, {75, 99}};
    auto [low, high] = rows[row];
    std::vector<int> planted = MathRandom::getUniqueOddEvenRandNums(low, high, PLANTED, isOdd);
    std::vector<int> fillers =
        MathRandom::getUniqueOddEvenRandNums(low, high, BOARD_SIZE - PLANTED, !isOdd, planted);
    return {concat(planted, fillers),
            "find " + std::to_string(count) + (isOdd ? " odd numbers" : " even numbers"),
            [isOdd](int n) { return (n % 2 != 0) == isOdd; }};
}

// The kind follows the order of NUMBER_SEARCH_KINDS, whose size bounds the draw in
// getNumberSearchVO. Kind 4 falls to the default, and a sixth entry without a case here would also
// give an even board.
Board drawBoard(int kind, int row, int count) {
    switch (kind) {
        case 0:
            return greaterBoard(row, count);
        case 1:
            return lessBoard(row, count);
        case 2:
            return multiplesBoard(row, count);
        case 3:
            return parityBoard(row, count, true);
        default:
            return parityBoard(row, count, false);
    }
}

// Keeps the order of the list: 12, 3 and 9 tested for greater than 5 give "12,9". No match gives
// an empty text.
std::string matching(const std::vector<int>& numbers, const std::function<bool(int)>& meets) {
    std::string text;
    for (int n : numbers) {
        if (!meets(n)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

}  // namespace

std::shared_ptr<AdditionVO> QuestionGenerator::getAdditionVO(const std::string& level,
                                                             bool isMixedBag) {
    // Replaced before anything else because rowOf works on the first character unchecked, and
    // because in the Mixed Bag this text goes into the record as it stands.
    std::string drawn = validLevel(level);
    std::vector<int> operands = drawPair(additionRow(rowOf(drawn)));
    return std::make_shared<AdditionVO>(SubjectVO::SUB_ADD, std::move(operands),
                                        keptLevel(SubjectVO::SUB_ADD, drawn, isMixedBag));
}

std::shared_ptr<SubtractionVO> QuestionGenerator::getSubtrationVO(const std::string& level,
                                                                  bool isMixedBag) {
    std::string drawn = validLevel(level);
    std::vector<int> operands = drawSubtraction(rowOf(drawn));
    return std::make_shared<SubtractionVO>(SubjectVO::SUB_SUBTRACT, std::move(operands),
                                           keptLevel(SubjectVO::SUB_SUBTRACT, drawn, isMixedBag));
}

std::shared_ptr<MultiplicationVO> QuestionGenerator::getMultiplicationVO(const std::string& level,
                                                                         bool isMixedBag) {
    std::string drawn = validLevel(level);
    std::vector<int> operands = drawPair(multiplicationRow(rowOf(drawn)));
    return std::make_shared<MultiplicationVO>(
        SubjectVO::SUB_MULTIPLY, std::move(operands),
        keptLevel(SubjectVO::SUB_MULTIPLY, drawn, isMixedBag));
}

std::shared_ptr<DivisionVO> QuestionGenerator::getDivisionVO(const std::string& level,
                                                             bool isMixedBag) {
    std::string drawn = validLevel(level);
    std::vector<int> operands = drawDivision(rowOf(drawn));
    return std::make_shared<DivisionVO>(SubjectVO::SUB_DIVIDE, std::move(operands),
                                        keptLevel(SubjectVO::SUB_DIVIDE, drawn, isMixedBag));
}

std::shared_ptr<PercentageVO> QuestionGenerator::getPercentageVO(const std::string& level,
                                                                 bool isMixedBag) {
    std::string drawn = validLevel(level);
    std::vector<int> operands = drawPercentage(rowOf(drawn));
    return std::make_shared<PercentageVO>(SubjectVO::SUB_PERCENT, std::move(operands),
                                          keptLevel(SubjectVO::SUB_PERCENT, drawn, isMixedBag));
}

std::shared_ptr<CountingVO> QuestionGenerator::getCountingVO(const std::string& level,
                                                             bool isMixedBag) {
    std::string drawn = validLevel(level);
    std::vector<int> numbers = drawCounting(rowOf(drawn));
    // No subject id is passed to the record here; the level is checked under the class's own ID.
    return std::make_shared<CountingVO>(std::move(numbers),
                                        keptLevel(CountingVO::ID, drawn, isMixedBag));
}

std::shared_ptr<NumberSearchVO> QuestionGenerator::getNumberSearchVO(const std::string& level,
                                                                     bool isMixedBag) {
    std::string drawn = validLevel(level);
    int row = rowOf(drawn);
    int count = toFind(row);
    Board board = drawBoard(
        MathRandom::randRange(0, static_cast<int>(NUMBER_SEARCH_KINDS.size()) - 1), row, count);
    auto vo = std::make_shared<NumberSearchVO>(std::move(board.numbers), board.queText,
                                               keptLevel(NumberSearchVO::ID, drawn, isMixedBag));
    // The board's numbers were moved into the record, so the matches are read from the record's
    // own list.
    vo->setAns(matching(vo->valueArr(), board.meets));
    // The answer text may list more numbers than this: an odd board at level 1 holds five, while
    // the player is asked for three.
    vo->setMaxAns(count);
    return vo;
}

std::shared_ptr<MixedBagVO> QuestionGenerator::getMixedBagVO(const std::string& level) {
    static constexpr auto games = GameTable::mixedBagGames();
    const GameTable::Row& game = *games[static_cast<std::size_t>(
        MathRandom::randRange(0, static_cast<int>(games.size()) - 1))];
    // Checked before the question is made, so the operands already belong to the level kept,
    // unlike in a single game.
    std::string kept = getAndCheckLevel(MixedBagVO::ID, validLevel(level));
    std::shared_ptr<GameBaseVO> gameVo = game.makeQuestion(kept, true);
    // The level text is moved only now, after makeQuestion has read it.
    return std::make_shared<MixedBagVO>(game.viewId, std::move(kept), std::move(gameVo));
}

// Rises by one level at most per call: "2" with a score equal to or above its threshold becomes
// "3", even if the score would pass the threshold of "3" as well.
std::string QuestionGenerator::getAndCheckLevel(const std::string& id, const std::string& level) {
    std::string result = validLevel(level);
    const LevelConfig::Level* row = LevelConfig::getLevelConfig().find(result);
    UserDataModel& userData = UserDataModel::getInstance();
    int number = rowOf(result) + 1;
    // Level 6 fails the first test, so its score and threshold are not read. Levels 1 to 5 must
    // have an entry in the configuration, as row is dereferenced here.
    if (number < LAST_LEVEL && static_cast<double>(userData.getRoundScore(id)) >= row->threshold) {
        result = std::to_string(number + 1);
        userData.raisePlayingLevel(id, result);
        return result;
    }
    userData.setPlayingLevel(id, result);
    return result;
}

std::string QuestionGenerator::keptLevel(const std::string& id, const std::string& level,
                                         bool isMixedBag) {
    return isMixedBag ? level : getAndCheckLevel(id, level);
}
