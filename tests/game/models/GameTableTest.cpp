// The table of games read beside what other parts hold of the games: the subjects catalogue, the
// player document, the analytics records, and the records and screens its factories make.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameContext.h"
#include "PlayerServices.h"
#include "models/AppModel.h"
#include "models/GameTable.h"
#include "models/PlayerGameData.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"
#include "models/vo/MixedBagVO.h"
#include "utils/Analytics.h"
#include "utils/QuestionGenerator.h"
#include "views/gameView/GameViewBase.h"

using nlohmann::json;

namespace {

// The catalogue has one subject more than the table has rows: the daily challenge, which comes
// last and has no row. A new game must therefore be added at the same position in both.
TEST(GameTable, EveryGameIsASubjectOfTheCatalogueInTableOrderBeforeTheDailyChallenge) {
    GameContext context;
    std::vector<const SubjectVO*> subjects = AppModel::getInstance().subjects();
    ASSERT_EQ(subjects.size(), GameTable::ROWS.size() + 1);
    for (std::size_t i = 0; i < GameTable::ROWS.size(); ++i) {
        const GameTable::Row& game = *GameTable::ROWS[i];
        SCOPED_TRACE(game.subjectId);
        EXPECT_EQ(subjects[i]->id, game.subjectId);
        EXPECT_EQ(subjects[i]->name, game.title);
        EXPECT_EQ(subjects[i]->color, game.color);
        EXPECT_EQ(subjects[i]->icon, game.tile);
    }
    EXPECT_EQ(subjects.back()->id, SubjectVO::SUB_DAILY_CHALLENGE);
    EXPECT_EQ(GameTable::forSubject(SubjectVO::SUB_DAILY_CHALLENGE), nullptr);
}

TEST(GameTable, IdsAndScoreFieldsAreUniqueAndLookUpTheirOwnRow) {
    std::set<std::string> views, subjects, scores;
    for (const GameTable::Row* game : GameTable::ROWS) {
        SCOPED_TRACE(game->subjectId);
        // insert reports false for a value already in the set, so a duplicate fails here under the
        // name of the second row that holds it.
        EXPECT_TRUE(views.insert(game->viewId).second);
        EXPECT_TRUE(subjects.insert(game->subjectId).second);
        EXPECT_TRUE(scores.insert(game->analyticsScore).second);
        EXPECT_EQ(GameTable::forView(game->viewId), game);
        EXPECT_EQ(GameTable::forSubject(game->subjectId), game);
        // The highlight lookup takes a subject id, like forSubject, and not a view id.
        EXPECT_EQ(GameTable::highlightOf(game->subjectId), game->highlight);
    }
    for (const char* field : GameTable::OTHER_SCORE_FIELDS) {
        // Goes into the same set as the rows' score fields, so these names may clash neither with
        // each other nor with a game's.
        EXPECT_TRUE(scores.insert(field).second) << field;
    }
    EXPECT_EQ(GameTable::forView(""), nullptr);
    EXPECT_EQ(GameTable::forSubject("ADDITION_VIEW"), nullptr) << "a view id is no subject id";
}

TEST(GameTable, ThePlayerDocumentHasAnEntryForEveryGameAndNoOther) {
    const json gameData = UserDataDocument::defaults()["gameData"];
    // Keys of the game data that belong to no single game. Any other key is taken for a game, so a
    // new shared key has to be listed here or the comparison below fails.
    const std::set<std::string> shared = {"music", "pindoCostumes", "purchasedCostumes", "coins",
                                          "bonus"};
    std::set<std::string> games;
    for (auto it = gameData.begin(); it != gameData.end(); ++it) {
        if (shared.count(it.key()) == 0) games.insert(it.key());
    }
    std::set<std::string> rows;
    for (const GameTable::Row* game : GameTable::ROWS) {
        rows.insert(game->subjectId);
        EXPECT_TRUE(UserDataDocument::isGameId(game->subjectId)) << game->subjectId;
    }
    // Equality of the sets checks both directions: no row without an entry and no entry without a
    // row.
    EXPECT_EQ(games, rows);
    EXPECT_FALSE(UserDataDocument::isGameId(SubjectVO::SUB_DAILY_CHALLENGE));
}

TEST(GameTable, TheAnalyticsRecordsCarryAScoreFieldPerGame) {
    PlayerServices services;
    UserDataModel& data = UserDataModel::getInstance();
    // Set before the analytics start, so that the saved record read below already carries the 70.
    data.setScore(GameTable::COUNTING.subjectId, true, 70);
    Analytics::init();
    const json& custom = services.analytics.saves().back().fields;
    const json gameData = PlayerGameData().toRecord().fields;
    for (const GameTable::Row* game : GameTable::ROWS) {
        SCOPED_TRACE(game->subjectId);
        // Scores are saved as texts: "70" for Counting, "0" for the games not played.
        EXPECT_EQ(custom[game->analyticsScore], game == &GameTable::COUNTING ? "70" : "0");
        // Stops the test when the field is absent, because indexing a constant JSON object with a
        // missing key is undefined.
        ASSERT_TRUE(gameData.contains(game->analyticsScore));
        EXPECT_TRUE(gameData[game->analyticsScore].is_null());
    }
    for (const char* field : GameTable::OTHER_SCORE_FIELDS) {
        // A field that belongs to no game is an empty text in the saved record but null in the
        // game data record, where it must still be present.
        EXPECT_EQ(custom[field], "") << field;
        ASSERT_TRUE(gameData.contains(field));
        EXPECT_TRUE(gameData[field].is_null()) << field;
    }
}

// A question of every level and a stand-alone screen carry the row's subject and colour; a
// question for Mixed Bag leaves the game's own playing level alone.
TEST(GameTable, EachRowsFactoriesMakeItsOwnQuestionsAndScreen) {
    PlayerServices services;
    UserDataModel& data = UserDataModel::getInstance();
    for (const GameTable::Row* game : GameTable::ROWS) {
        SCOPED_TRACE(game->subjectId);
        for (const char* level : {"1", "4", "6"}) {
            // Put back to level 1 before each question, so a change of the playing level can only
            // come from the factory call that follows.
            data.setPlayingLevel(game->subjectId, "1");
            std::shared_ptr<GameBaseVO> question = game->makeQuestion(level, true);
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->id(), game->subjectId);
            EXPECT_EQ(question->level(), level);
            // Only games Mixed Bag draws from are held to this; for the others the playing level
            // is left unchecked.
            if (game->inMixedBag) {
                EXPECT_EQ(data.getPlayingLevel(game->subjectId), "1");
            }
        }
        std::unique_ptr<GameViewBase> screen = game->makeScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->viewId(), game->subjectId);
        EXPECT_EQ(screen->viewColor(), game->color);
        // The board factory is set exactly for the games in Mixed Bag: one missing there fails,
        // and so does one given to a game that is never drawn.
        EXPECT_EQ(game->makeBoard != nullptr, game->inMixedBag) << "a board for every draw";
    }
}

TEST(GameTable, MixedBagAsksEveryGameItDrawsFromAndOnlyThose) {
    PlayerServices services;
    std::set<std::string> drawn;
    // The draw is random, so it is repeated often enough that a game missed by mere chance would
    // be very unlikely if the draws are roughly even.
    for (int i = 0; i < 400; ++i) {
        std::shared_ptr<MixedBagVO> question = QuestionGenerator::getMixedBagVO("1");
        // A Mixed Bag question's answer is the view id of the game drawn, hence the lookup by view
        // and not by subject.
        const GameTable::Row* game = GameTable::forView(question->ans());
        ASSERT_NE(game, nullptr) << question->ans();
        EXPECT_TRUE(game->inMixedBag) << question->ans();
        EXPECT_EQ(question->gameVo()->id(), game->subjectId);
        drawn.insert(game->subjectId);
    }
    // Each game drawn was checked to be in Mixed Bag, so equal counts mean that every one of them
    // came up.
    EXPECT_EQ(drawn.size(), GameTable::mixedBagGames().size());
}

}  // namespace
