// The games, one row each: everything the rest of the game knows of a game (its ids, its look,
// where its questions and screens come from, which draws take it) is read from here. A new game
// is its question record, its screen and one row.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BoardHost;
class GameBaseVO;
class GameViewBase;
class QuestionBoard;

// Each game's question, board and screen factories, defined in GameTable.cpp beside the screens.
namespace gameFactories {
std::shared_ptr<GameBaseVO> mixedBagQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> additionQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> subtractionQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> multiplicationQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> divisionQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> percentageQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> countingQuestion(const std::string& level, bool isMixedBag);
std::shared_ptr<GameBaseVO> numberSearchQuestion(const std::string& level, bool isMixedBag);
std::unique_ptr<QuestionBoard> additionBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> subtractionBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> multiplicationBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> divisionBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> percentageBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> countingBoard(BoardHost& host);
std::unique_ptr<QuestionBoard> numberSearchBoard(BoardHost& host);
std::unique_ptr<GameViewBase> mixedBagScreen();
std::unique_ptr<GameViewBase> additionScreen();
std::unique_ptr<GameViewBase> subtractionScreen();
std::unique_ptr<GameViewBase> multiplicationScreen();
std::unique_ptr<GameViewBase> divisionScreen();
std::unique_ptr<GameViewBase> percentageScreen();
std::unique_ptr<GameViewBase> countingScreen();
std::unique_ptr<GameViewBase> numberSearchScreen();
}  // namespace gameFactories

class GameTable {
public:
    // A question at a level text; with isMixedBag the game's own level check is left out.
    using QuestionFactory = std::shared_ptr<GameBaseVO> (*)(const std::string& level,
                                                            bool isMixedBag);
    // The board asking the game's questions on `host`.
    using BoardFactory = std::unique_ptr<QuestionBoard> (*)(BoardHost& host);
    using ScreenFactory = std::unique_ptr<GameViewBase> (*)();

    struct Row {
        // Names the game to launch, and a Mixed Bag question's game.
        const char* viewId;
        // Keys the player document's entry, the catalogue's subject and the analytics events.
        const char* subjectId;
        // The field of the analytics player records that carries the game's high score.
        const char* analyticsScore;
        // Shown on the intro screen and in the level browser.
        const char* title;
        // 0xRRGGBB: the tile, the intro and the game screen.
        std::uint32_t color;
        // The chosen level on the intro screen and in the level browser.
        std::uint32_t highlight;
        // A picture name in the asset store, or the text the tile shows when there is none.
        const char* tile;
        QuestionFactory makeQuestion;
        // Null for Mixed Bag, whose questions are asked on the boards of the others.
        BoardFactory makeBoard;
        ScreenFactory makeScreen;
        bool inMixedBag;
        bool inDailyChallenge;
    };

    // The highlight of most games.
    static constexpr std::uint32_t HIGHLIGHT = 0xFFB145;

    static constexpr Row MIXED_BAG = {.viewId = "MXIED_BAG_VIEW",
                                      .subjectId = "Mixed_Bag",
                                      .analyticsScore = "score_Mixed_Bag",
                                      .title = "pindo",
                                      .color = 0x90D8D3,
                                      .highlight = HIGHLIGHT,
                                      .tile = "pindo_head.png",
                                      .makeQuestion = gameFactories::mixedBagQuestion,
                                      .makeBoard = nullptr,
                                      .makeScreen = gameFactories::mixedBagScreen,
                                      .inMixedBag = false,
                                      .inDailyChallenge = false};
    static constexpr Row ADDITION = {.viewId = "ADDITION_VIEW",
                                     .subjectId = "Addition",
                                     .analyticsScore = "score_Addition",
                                     .title = "addition",
                                     .color = 0xFCA52C,
                                     .highlight = 0xFFD42A,
                                     .tile = "addition.png",
                                     .makeQuestion = gameFactories::additionQuestion,
                                     .makeBoard = gameFactories::additionBoard,
                                     .makeScreen = gameFactories::additionScreen,
                                     .inMixedBag = true,
                                     .inDailyChallenge = true};
    static constexpr Row SUBTRACTION = {.viewId = "SUBTRACTION_VIEW",
                                        .subjectId = "Subtraction",
                                        .analyticsScore = "score_Subtraction",
                                        .title = "subtraction",
                                        .color = 0xDC539A,
                                        .highlight = HIGHLIGHT,
                                        .tile = "subtraction.png",
                                        .makeQuestion = gameFactories::subtractionQuestion,
                                        .makeBoard = gameFactories::subtractionBoard,
                                        .makeScreen = gameFactories::subtractionScreen,
                                        .inMixedBag = true,
                                        .inDailyChallenge = true};
    static constexpr Row MULTIPLICATION = {.viewId = "MULTIPLACTION_VIEW",
                                           .subjectId = "Multiplication",
                                           .analyticsScore = "score_Multiplication",
                                           .title = "multiplication",
                                           .color = 0xA9C239,
                                           .highlight = HIGHLIGHT,
                                           .tile = "multiplication.png",
                                           .makeQuestion = gameFactories::multiplicationQuestion,
                                           .makeBoard = gameFactories::multiplicationBoard,
                                           .makeScreen = gameFactories::multiplicationScreen,
                                           .inMixedBag = true,
                                           .inDailyChallenge = true};
    static constexpr Row DIVISION = {.viewId = "DIVISION_VIEW",
                                     .subjectId = "Division",
                                     .analyticsScore = "score_Division",
                                     .title = "division",
                                     .color = 0x7098D7,
                                     .highlight = HIGHLIGHT,
                                     .tile = "division.png",
                                     .makeQuestion = gameFactories::divisionQuestion,
                                     .makeBoard = gameFactories::divisionBoard,
                                     .makeScreen = gameFactories::divisionScreen,
                                     .inMixedBag = true,
                                     .inDailyChallenge = true};
    static constexpr Row PERCENTAGE = {.viewId = "PERCENTAGE_VIEW",
                                       .subjectId = "Percentage",
                                       .analyticsScore = "score_Percentage",
                                       .title = "percentage",
                                       .color = 0xFF772E,
                                       .highlight = HIGHLIGHT,
                                       .tile = "percentages.png",
                                       .makeQuestion = gameFactories::percentageQuestion,
                                       .makeBoard = gameFactories::percentageBoard,
                                       .makeScreen = gameFactories::percentageScreen,
                                       .inMixedBag = true,
                                       .inDailyChallenge = false};
    static constexpr Row COUNTING = {.viewId = "COUNTING_VIEW",
                                     .subjectId = "Counting",
                                     .analyticsScore = "score_Counting",
                                     .title = "counting",
                                     .color = 0x3DC48D,
                                     .highlight = HIGHLIGHT,
                                     .tile = "123",
                                     .makeQuestion = gameFactories::countingQuestion,
                                     .makeBoard = gameFactories::countingBoard,
                                     .makeScreen = gameFactories::countingScreen,
                                     .inMixedBag = true,
                                     .inDailyChallenge = false};
    static constexpr Row NUMBER_SEARCH = {.viewId = "NUMBER_SEARCH_VIEW",
                                          .subjectId = "Number_Search",
                                          .analyticsScore = "score_Number_Search",
                                          .title = "number search",
                                          .color = 0xF15906,
                                          .highlight = HIGHLIGHT,
                                          .tile = "tables.png",
                                          .makeQuestion = gameFactories::numberSearchQuestion,
                                          .makeBoard = gameFactories::numberSearchBoard,
                                          .makeScreen = gameFactories::numberSearchScreen,
                                          .inMixedBag = true,
                                          .inDailyChallenge = false};

    // In the catalogue's order; Mixed Bag and the daily challenge draw in this order too.
    static constexpr std::array<const Row*, 8> ROWS = {
        &MIXED_BAG, &ADDITION,   &SUBTRACTION, &MULTIPLICATION,
        &DIVISION,  &PERCENTAGE, &COUNTING,    &NUMBER_SEARCH,
    };

    // Score fields the analytics player records declare beside the games' own, for subjects
    // that have no game here; they stay empty.
    static constexpr std::array<const char*, 3> OTHER_SCORE_FIELDS = {
        "score_Fraction", "score_Everything", "score_DailyChallenge"};

    // The rows whose `flag` is set, in table order.
    template <bool Row::*flag>
    static constexpr auto rowsWhere() {
        constexpr auto count = static_cast<std::size_t>(
            std::count_if(ROWS.begin(), ROWS.end(), [](const Row* row) { return row->*flag; }));
        std::array<const Row*, count> rows{};
        std::copy_if(ROWS.begin(), ROWS.end(), rows.begin(),
                     [](const Row* row) { return row->*flag; });
        return rows;
    }
    // The games a Mixed Bag question and a daily challenge may come from, in the order of draw.
    static constexpr auto mixedBagGames() { return rowsWhere<&Row::inMixedBag>(); }
    static constexpr auto dailyChallengeGames() { return rowsWhere<&Row::inDailyChallenge>(); }

    // The row of that view id or subject id, or nullptr.
    static constexpr const Row* forView(std::string_view viewId) {
        for (const Row* row : ROWS) {
            if (viewId == row->viewId) return row;
        }
        return nullptr;
    }
    static constexpr const Row* forSubject(std::string_view subjectId) {
        for (const Row* row : ROWS) {
            if (subjectId == row->subjectId) return row;
        }
        return nullptr;
    }
    // The highlight of that subject's game; HIGHLIGHT for a subject that is no game.
    static constexpr std::uint32_t highlightOf(std::string_view subjectId) {
        const Row* row = forSubject(subjectId);
        return row ? row->highlight : HIGHLIGHT;
    }
};
