/*
 * Runs the player data model against a store whose contents, write count and failures the tests
 * can control. A test usually prepares the store, asks for the model, which loads or creates the
 * document at that moment, then calls operations and compares the document in memory with the one
 * stored. A changing operation writes the whole document, so a change made without a write travels
 * with the next one. Store contents and listeners therefore have to be in place before the step
 * they are meant to influence, and write counts are taken after the model exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DocumentShape.h"
#include "EventCounter.h"
#include "PlayerServices.h"
#include "models/GameTable.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"
#include "models/vo/SubtractionVO.h"
#include "utils/Analytics.h"

using nlohmann::json;

namespace {

// The services bring a game context of their own, so getInstance() here is the first one.
class UserDataModelTest : public ::testing::Test {
protected:
    // The first call in a test creates the model and loads the stored document, so anything a test
    // wants loaded must be in the store before this is called.
    UserDataModel& model() { return UserDataModel::getInstance(); }
    // The stored document equals the one in memory: the last operation reached the device.
    void expectOnDevice() {
        std::optional<json> stored = services.stored();
        // An ASSERT in a helper ends only the helper, not the calling test; here it keeps the next
        // line from reading an empty optional.
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, model().document());
    }

    // gtest builds a new fixture for each test, so the store, the write count and the analytics
    // saves start afresh and no test depends on another having run.
    PlayerServices services;
};

// The store is checked on both sides of the first model() call, which shows that creating the
// model is what writes the document, without any operation being called.
TEST_F(UserDataModelTest, FirstRunWritesTheFirstRunDocument) {
    ASSERT_FALSE(services.stored().has_value());
    UserDataModel& data = model();
    std::optional<json> stored = services.stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, UserDataDocument::firstRun());
    // Exactly one write: creating the document and storing it must not be split into several
    // saves.
    EXPECT_EQ(services.memoryStore.writeCount(), 1);
    EXPECT_EQ(data.getCoins(), 1500);
    for (const char* type : {UserDataModel::BONUS_SKIP, UserDataModel::BONUS_HOUR_GLASS,
                             UserDataModel::BONUS_HINT, UserDataModel::BONUS_BATTERIES}) {
        EXPECT_EQ(data.getBonus(type), 3) << type;
    }
    EXPECT_TRUE(data.getPindoMusic());
    EXPECT_EQ(data.getPindoCostumes(), json::object());
    EXPECT_EQ(data.getPurchasedCostumes(), json::object());
    for (const GameTable::Row* game : GameTable::ROWS) {
        const char* id = game->subjectId;
        EXPECT_EQ(data.getuserLevel(id), "1");
        EXPECT_EQ(data.getPlayingLevel(id), "1");
        EXPECT_EQ(data.getHighScore(id), 0);
        EXPECT_EQ(data.getRoundScore(id), 0);
    }
    // The analytics service is not initialised yet: the copy finds no player record.
    EXPECT_TRUE(services.analytics.saves().empty());
}

// The earlier document is complete but differs from the defaults, so a load that reset or dropped
// a value would show up in the comparison.
TEST_F(UserDataModelTest, SecondRunReadsTheDocumentAsStored) {
    json earlier = UserDataDocument::firstRun();
    earlier["gameData"]["coins"] = 2750;
    earlier["gameData"]["Division"]["userLevel"] = "3";
    earlier["gameData"]["Division"]["scoreData"] = {{"highScore", 1234}, {"roundScore", 800}};
    // Neither this key nor the name below has a getter used here; comparing whole documents proves
    // that loading keeps entries the model does not manage.
    earlier["gameData"]["laterFeature"] = {{"enabled", true}};
    earlier["name"] = "Ada";
    services.storeText(earlier.dump());

    EXPECT_EQ(model().document(), earlier);
    EXPECT_EQ(model().getCoins(), 2750);
    EXPECT_EQ(model().getuserLevel("Division"), "3");
    EXPECT_EQ(model().getHighScore("Division"), 1234);
    // A complete document needs no repair, so loading it writes nothing. Text placed by storeText
    // is not counted as a write either.
    EXPECT_EQ(services.memoryStore.writeCount(), 0);
}

TEST_F(UserDataModelTest, EveryChangingOperationIsOnTheDeviceWhenItReturns) {
    struct Step {
        const char* name;
        std::function<void(UserDataModel&)> change;
    };
    // The arguments are chosen so that every step really alters the document: music starts on and
    // is switched off, and coins go 1500, 1700, 1600. A step that left the document equal would
    // fail the inequality check below.
    std::vector<Step> steps = {
        {"setPindoMusic", [](UserDataModel& m) { m.setPindoMusic(false); }},
        {"addPindoCostumes", [](UserDataModel& m) { m.addPindoCostumes("hats", "costume0004"); }},
        {"addPurchasedPindoCostumes",
         [](UserDataModel& m) { m.addPurchasedPindoCostumes("hats", "costume0004"); }},
        {"addCoins", [](UserDataModel& m) { m.addCoins(200); }},
        {"removeCoins", [](UserDataModel& m) { m.removeCoins(100); }},
        {"addBonus", [](UserDataModel& m) { m.addBonus(2, UserDataModel::BONUS_HINT); }},
        {"removeABonus", [](UserDataModel& m) { m.removeABonus(UserDataModel::BONUS_SKIP); }},
        {"setPlayingLevel", [](UserDataModel& m) { m.setPlayingLevel("Counting", "4"); }},
        {"setScore", [](UserDataModel& m) { m.setScore("Counting", true, 68); }},
    };
    // Creating the model here gets the write of a first run out of the way, so it is not charged
    // to the first step.
    model();
    int writes = services.memoryStore.writeCount();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // This must be a copy: a reference to the live document would change along with it and the
        // comparison would always find them equal.
        json before = model().document();
        step.change(model());
        EXPECT_NE(model().document(), before);
        // The increment both demands exactly one more write and moves the baseline on for the next
        // step.
        EXPECT_EQ(services.memoryStore.writeCount(), ++writes);
        expectOnDevice();
        EXPECT_TRUE(model().lastWriteSucceeded());
    }
}

TEST_F(UserDataModelTest, CoinsNeverFallBelowZero) {
    // 1500 - 2000 would be -500; the balance stops at 0 instead.
    model().removeCoins(2000);
    EXPECT_EQ(model().getCoins(), 0);
    model().addCoins(300);
    // A negative amount is accepted and takes coins away: 300 - 5000 is also held at 0.
    model().addCoins(-5000);
    EXPECT_EQ(model().getCoins(), 0);
    model().addCoins(std::numeric_limits<std::int64_t>::max());
    // The balance already equals the largest 64-bit value, so a plain addition would overflow,
    // which is undefined behaviour for signed integers. The sum has to stay at the limit.
    model().addCoins(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(model().getCoins(), std::numeric_limits<std::int64_t>::max());
    // The smallest 64-bit value has no positive counterpart, so it cannot simply be negated to
    // turn the removal into an addition. Removing it from a full balance leaves the balance full.
    model().removeCoins(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(model().getCoins(), std::numeric_limits<std::int64_t>::max());
    expectOnDevice();
}

TEST_F(UserDataModelTest, PowerUpCounts) {
    model().addBonus(10, UserDataModel::BONUS_BATTERIES);
    EXPECT_EQ(model().getBonus(UserDataModel::BONUS_BATTERIES), 13);
    // Five removals from a count of 3 give 2, 1, 0, 0, 0: the extra ones are harmless.
    for (int i = 0; i < 5; ++i) model().removeABonus(UserDataModel::BONUS_HINT);
    EXPECT_EQ(model().getBonus(UserDataModel::BONUS_HINT), 0);
    int writes = services.memoryStore.writeCount();
    model().removeABonus(UserDataModel::BONUS_HINT);
    EXPECT_EQ(model().getBonus(UserDataModel::BONUS_HINT), 0);
    // Removing from a count of 0 changes nothing but still writes, unlike a refused purchase,
    // which writes nothing.
    EXPECT_EQ(services.memoryStore.writeCount(), writes + 1);
    // The raw document is inspected because a getter could hide a count that had turned into a
    // text or a fraction.
    EXPECT_TRUE(model().document()["gameData"]["bonus"]["hints"].is_number_integer());

    // A type that is not a power-up reads 0 and adds nothing to the document.
    model().addBonus(4, "coins");
    EXPECT_EQ(model().getBonus("coins"), 0);
    EXPECT_FALSE(model().document()["gameData"]["bonus"].contains("coins"));
    expectOnDevice();
}

TEST_F(UserDataModelTest, PlayingLevelNeverTakesAwayAnUnlockedLevel) {
    struct Case {
        std::string userBefore, set, playing, user;
    };
    // Columns are the unlocked level before, the level set, then the expected playing and unlocked
    // levels. In the second row, 2 is unlocked and 1 is set: the playing level drops to 1 while
    // the unlocked level stays 2.
    std::vector<Case> cases = {
        {"1", "2", "2", "2"},     {"2", "1", "1", "2"},
        {"6", "10", "10", "10"},  // compared as numbers: 10 > 6, though "10" sorts before "6"
        {"3", "3", "3", "3"},     {"", "1", "1", "1"},  // empty reads as 0
        {"2", "abc", "abc", "2"},                       // not a number: never above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userBefore + " <- " + c.set);
        // Puts the playing level back to a known value. It has to precede the direct edit below,
        // because this call may raise the unlocked level itself.
        model().setPlayingLevel("Addition", "1");
        // Writes straight into the live document, since setPlayingLevel never lowers an unlocked
        // level and so could not restore a smaller one between cases. The edit stays in memory
        // until the next operation stores it.
        const_cast<json&>(model().document())["gameData"]["Addition"]["userLevel"] = c.userBefore;
        model().setPlayingLevel("Addition", c.set);
        EXPECT_EQ(model().document()["gameData"]["Addition"]["playingLevel"], c.playing);
        EXPECT_EQ(model().document()["gameData"]["Addition"]["userLevel"], c.user);
        expectOnDevice();
    }
    model().setPlayingLevel("Addition", "");
    EXPECT_EQ(model().getPlayingLevel("Addition"), "1");
}

// A subtraction question answered right or wrong.
SubtractionVO answered(bool correct) {
    // The setScore overload used with this question takes no game id, so the question supplies
    // both the game and whether the answer was right.
    SubtractionVO question("Subtraction", {5, 3}, "1");
    question.setIsAnsCorrect(correct);
    return question;
}

TEST_F(UserDataModelTest, ScoreRule) {
    // Starting the round at 1000 gives the sum something to build on: 1000 + 68 = 1068, which also
    // beats the initial high score of 0.
    model().resetRoundScore("Subtraction", 1000);
    model().setScore(answered(true), 68);
    EXPECT_EQ(model().getRoundScore("Subtraction"), 1068);
    EXPECT_EQ(model().getHighScore("Subtraction"), 1068);

    // A wrong answer changes neither score but still writes.
    int writes = services.memoryStore.writeCount();
    model().setScore(answered(false), 90);
    EXPECT_EQ(model().getRoundScore("Subtraction"), 1068);
    EXPECT_EQ(model().getHighScore("Subtraction"), 1068);
    EXPECT_EQ(services.memoryStore.writeCount(), writes + 1);

    // A new round that only ties the high score does not raise it; passing it does.
    model().resetRoundScore("Subtraction", 1000);
    model().setScore(answered(true), 68);
    EXPECT_EQ(model().getHighScore("Subtraction"), 1068);
    // The round goes from 1068 to 1069, one above the high score, so the high score follows it.
    model().setScore(answered(true), 1);
    EXPECT_EQ(model().getHighScore("Subtraction"), 1069);
    expectOnDevice();
}

TEST_F(UserDataModelTest, ResetRoundScoreAloneDoesNotReachTheDevice) {
    model().setScore("Percentage", true, 500);
    int writes = services.memoryStore.writeCount();
    model().resetRoundScore("Percentage", 0);
    EXPECT_EQ(model().getRoundScore("Percentage"), 0);
    EXPECT_EQ(services.memoryStore.writeCount(), writes);
    // Memory already says 0 here while the device still holds the 500 from the last write.
    EXPECT_EQ((*services.stored())["gameData"]["Percentage"]["scoreData"]["roundScore"], 500);
    // Any writing operation will do: it stores the whole document and takes the pending reset
    // along.
    model().addCoins(1);
    EXPECT_EQ((*services.stored())["gameData"]["Percentage"]["scoreData"]["roundScore"], 0);
}

TEST_F(UserDataModelTest, CostumesAreStoredAsGivenAndEditedInPlace) {
    model().addPindoCostumes("hats", "costume0001");
    model().addPindoCostumes("hats", "costume0002");
    // Dressing keeps one entry per part, so the second hat replaces the first. nlohmann turns a
    // brace list of pairs that begin with a text into an object, which is why the inner braces
    // form part and value fields.
    EXPECT_EQ(model().getPindoCostumes(),
              (json{{"hats", {{"part", "hats"}, {"value", "costume0002"}}}}));
    model().addPurchasedPindoCostumes("ties", "costume0030");
    model().addPurchasedPindoCostumes("ties", "costume0030");
    // Purchases are a list per part and duplicates are kept. Two plain texts in braces become an
    // array here, not an object.
    EXPECT_EQ(model().getPurchasedCostumes(), (json{{"ties", {"costume0030", "costume0030"}}}));

    // A change made through the live object reaches the device with the next write.
    model().getPindoCostumes()["hats"]["value"] = "costume0009";
    EXPECT_EQ((*services.stored())["gameData"]["pindoCostumes"]["hats"]["value"], "costume0002");
    model().setPindoMusic(true);
    EXPECT_EQ((*services.stored())["gameData"]["pindoCostumes"]["hats"]["value"], "costume0009");

    // A caller's text that is not valid UTF-8 is still written.
    model().addPindoCostumes("socks", "bad \xC3 text");
    // The byte C3 opens a two-byte sequence, but a space follows. By default nlohmann's dump
    // throws on such text, so serialising must cope with it or one bad string would block every
    // later save.
    EXPECT_TRUE(model().lastWriteSucceeded()) << model().lastWriteError();
    EXPECT_TRUE(services.stored().has_value());
}

TEST_F(UserDataModelTest, GameIdsWithoutAnEntryReadAsNeverPlayed) {
    EXPECT_EQ(model().getuserLevel("DailyChallenge"), "1");
    EXPECT_EQ(model().getHighScore("Fraction"), 0);
    // Reads of such games give defaults, and the three changing calls are dropped without creating
    // an entry, so a stray id cannot grow the document.
    model().setPlayingLevel("DailyChallenge", "3");
    model().setScore("Fraction", true, 100);
    model().resetRoundScore("Fraction", 100);
    EXPECT_FALSE(model().document()["gameData"].contains("DailyChallenge"));
    EXPECT_FALSE(model().document()["gameData"].contains("Fraction"));
    EXPECT_EQ(firstFaultOf(model().document()), "");
}

TEST_F(UserDataModelTest, AnalyticsPlayerRecordMirrorsTheDocument) {
    model().addPurchasedPindoCostumes("hats", "costume0013");
    model().setScore("Mixed_Bag", true, 350);
    // Changes made before the service starts are not queued one by one; the single save after init
    // carries their combined result.
    EXPECT_TRUE(services.analytics.saves().empty());

    Analytics::init();
    EXPECT_EQ(services.analytics.initCount(), 1);
    EXPECT_EQ(services.analytics.version(), "0.1.0");
    ASSERT_EQ(services.analytics.saves().size(), 1u);
    // From now on a changing operation adds one save of its own, holding the full record and not
    // just the coins.
    model().addCoins(50);
    ASSERT_EQ(services.analytics.saves().size(), 2u);
    const engine::AnalyticsRecord& saved = services.analytics.saves().back();
    EXPECT_EQ(saved.type, "CustomPlayer");
    // Numbers travel as texts: 1500 + 50 becomes "1550". The dressing field holds the purchased
    // costumes as serialised JSON, not the ones being worn.
    json expected = {
        {"coinsAvailable", "1550"},
        {"lastFreeCoins", ""},
        {"skips", "3"},
        {"hourGlasses", "3"},
        {"hints", "3"},
        {"batteries", "3"},
        {"highestCoinScore", ""},
        {"score_Addition", "0"},
        {"score_Subtraction", "0"},
        {"score_Multiplication", "0"},
        {"score_Division", "0"},
        {"score_Mixed_Bag", "350"},
        {"score_Number_Search", "0"},
        {"score_Fraction", ""},
        {"score_Counting", "0"},
        {"score_Percentage", "0"},
        {"score_Everything", ""},
        {"score_DailyChallenge", ""},
        {"pindoDressing", R"({"hats":["costume0013"]})"},
        {"freeCoinsEarned", ""},
    };
    EXPECT_EQ(saved.fields, expected);
}

TEST_F(UserDataModelTest, FailedWriteIsReportedAndTheNextWriteCarriesEverything) {
    // Creates the model before the failure is armed; otherwise the first-run write would use it up
    // and addCoins would succeed.
    model();
    services.memoryStore.failNextWrites(1);
    model().addCoins(10);
    EXPECT_FALSE(model().lastWriteSucceeded());
    EXPECT_FALSE(model().lastWriteError().empty());
    // The failed write leaves the previous stored document intact, while the 10 coins remain in
    // memory.
    EXPECT_EQ((*services.stored())["gameData"]["coins"], 1500);
    model().addCoins(5);
    EXPECT_TRUE(model().lastWriteSucceeded());
    // 1500 + 10 + 5: the second write carries the coins that the first could not store.
    EXPECT_EQ((*services.stored())["gameData"]["coins"], 1515);
}

// A stored text the game cannot read is kept aside untouched, and the game starts afresh.
struct Unreadable {
    const char* what;
    // The raw bytes of the whole record, not just the document text inside it, so a case can
    // damage either layer.
    std::string recordBytes;
};

class UnreadableDocumentTest : public UserDataModelTest,
                               public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableDocumentTest, IsKeptAsideAndTheGameStartsAsOnAFirstRun) {
    // The bytes go in before the first model() call, because loading happens only then.
    services.memoryStore.putBytes(UserDataModel::RECORD_NAME, "", GetParam().recordBytes);
    EXPECT_EQ(model().document(), UserDataDocument::firstRun());
    ASSERT_EQ(services.memoryStore.keptAsideBytes().size(), 1u);
    // Compared byte for byte: the damaged record must be preserved exactly, not parsed and written
    // out again.
    EXPECT_EQ(services.memoryStore.keptAsideBytes().front(), GetParam().recordBytes);
    expectOnDevice();
}

// The first four records are valid JSON whose inner value is cut short, is not an object, or is
// not a text at all. The last two are broken at the record level, before any inner text can be
// reached.
INSTANTIATE_TEST_SUITE_P(
    Stored, UnreadableDocumentTest,
    ::testing::Values(Unreadable{"garbage text",
                                 json{{"jsonstring", "{\"gameData\": {\"coins\""}}.dump()},
                      Unreadable{"an array", json{{"jsonstring", "[1,2,3]"}}.dump()},
                      Unreadable{"a number", json{{"jsonstring", "1500"}}.dump()},
                      Unreadable{"not a text", json{{"jsonstring", {{"gameData", 1}}}}.dump()},
                      Unreadable{"record cut short", "{\"jsonstring\": \"{\\\"gam"},
                      Unreadable{"record empty", ""}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so the spaces of
        // the description are replaced.
        std::string name = info.param.what;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(UserDataModelTest, EmptyStoredTextIsAFirstRun) {
    services.storeText("");
    EXPECT_EQ(model().document(), UserDataDocument::firstRun());
    EXPECT_TRUE(services.memoryStore.keptAsideBytes().empty());
    expectOnDevice();
}

TEST_F(UserDataModelTest, PartialDocumentKeepsWhatItHasAndGetsDefaultsForTheRest) {
    services.storeText(R"({"gameData": {"coins": 900, "Addition": {"userLevel": "4"}, "x": 1}})");
    EXPECT_EQ(model().getCoins(), 900);
    // A missing power-up count becomes 0, not the 3 a new player gets, so losing part of a
    // document does not hand out free power-ups.
    EXPECT_EQ(model().getBonus(UserDataModel::BONUS_SKIP), 0);
    EXPECT_EQ(model().getuserLevel("Addition"), "4");
    // The missing playing level falls back to "1" and is not derived from the unlocked level "4"
    // beside it.
    EXPECT_EQ(model().getPlayingLevel("Addition"), "1");
    EXPECT_TRUE(model().getPindoMusic());
    EXPECT_EQ(model().document()["gameData"]["x"], 1);
    EXPECT_TRUE(services.memoryStore.keptAsideBytes().empty());
    // The count is already 0, but the call still writes, which puts the repaired document in the
    // store for the shape check.
    model().removeABonus(UserDataModel::BONUS_SKIP);
    EXPECT_EQ(firstFaultOf(*services.stored()), "");
}

}  // namespace

// A prize is first claimed for the marked challenge, then the asked one is queried and claimed in
// the same model.
struct PrizeMark {
    // Also used as the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* marked;  // the challenge paid before
    const char* asked;   // the challenge completed now
    bool paid;           // whether it counts as paid already
};

// The mark of the last prize paid covers every challenge drawn on its local day or before it,
// whatever the zone each was drawn in; a mark that is no date still covers its own challenge.
class DailyPrizeMark : public UserDataModelTest, public testing::WithParamInterface<PrizeMark> {};

TEST_P(DailyPrizeMark, PaysOncePerDayAndNeverForAnEarlierDay) {
    const PrizeMark& row = GetParam();
    UserDataModel& data = model();
    // With a null power-up type the prize is paid in coins. It must succeed, since it sets the
    // mark that the rest of the test relies on.
    ASSERT_TRUE(data.claimDailyPrize(row.marked, nullptr, 100));
    // Balances are taken after the first prize, so the checks below measure the second claim
    // alone.
    const std::int64_t coins = data.getCoins();
    const std::int64_t hints = data.getBonus(UserDataModel::BONUS_HINT);
    // The query has to come before the claim, because a successful claim would itself make the
    // answer true.
    EXPECT_EQ(data.isDailyPrizeClaimed(row.asked), row.paid);
    EXPECT_EQ(data.claimDailyPrize(row.asked, UserDataModel::BONUS_HINT, 2), !row.paid);
    EXPECT_EQ(data.getBonus(UserDataModel::BONUS_HINT), hints + (row.paid ? 0 : 2));
    EXPECT_EQ(data.getCoins(), coins);
    // Holds on both roads: either the old mark already covered the challenge or the claim just
    // made has marked it.
    EXPECT_TRUE(data.isDailyPrizeClaimed(row.asked));
    expectOnDevice();
}

constexpr const char* kTenOnTheFourth = "2027-01-04T10:00:00.000+00:00";

// Midnight of the next day is the first moment not covered. The full date counts: the same day and
// month a year earlier is paid, a year later is not. In the zone row, 01:00 at +05:00 on the
// fourth is 20:00 UTC on the third, and it is covered too.
INSTANTIATE_TEST_SUITE_P(
    Marks, DailyPrizeMark,
    testing::Values(
        PrizeMark{"the_same_challenge", kTenOnTheFourth, kTenOnTheFourth, true},
        PrizeMark{"later_that_day", kTenOnTheFourth, "2027-01-04T23:59:59.999+00:00", true},
        PrizeMark{"earlier_that_day", kTenOnTheFourth, "2027-01-04T00:00:00.000+00:00", true},
        PrizeMark{"the_day_before", kTenOnTheFourth, "2027-01-03T10:00:00.000+00:00", true},
        PrizeMark{"a_year_before", kTenOnTheFourth, "2026-01-04T10:00:00.000+00:00", true},
        PrizeMark{"that_day_in_another_zone", kTenOnTheFourth, "2027-01-04T01:00:00.000+05:00",
                  true},
        PrizeMark{"the_next_day", kTenOnTheFourth, "2027-01-05T00:00:00.000+00:00", false},
        PrizeMark{"a_year_later", kTenOnTheFourth, "2028-01-04T10:00:00.000+00:00", false},
        PrizeMark{"a_key_that_is_no_date", kTenOnTheFourth, "another key", false},
        PrizeMark{"the_same_key_that_is_no_date", "another key", "another key", true},
        PrizeMark{"a_date_after_a_key_that_is_no_date", "another key", kTenOnTheFourth, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataModelTest, AnnouncesEachChangeOfAPowerUpCountWhateverMadeIt) {
    UserDataModel& data = model();
    // Registered once the model exists and before any step, so the differences below count only
    // what the steps announce.
    EventCounter updates(data, UserDataModel::POWER_UPS_UPDATE);
    struct Step {
        const char* what;
        std::function<void()> change;
        int announced;
    };
    // Announcements follow the count, not the operation called: adding 0 skips is silent, while a
    // prize announces only when it pays power-ups. The order keeps purchases affordable: 1500 + 50
    // - 100 - 600 leaves 850.
    const Step steps[] = {
        {"coins", [&] { data.addCoins(50); }, 0},
        {"music", [&] { data.setPindoMusic(false); }, 0},
        {"a hint", [&] { data.addBonus(1, UserDataModel::BONUS_HINT); }, 1},
        {"no skips at all", [&] { data.addBonus(0, UserDataModel::BONUS_SKIP); }, 0},
        {"a battery used", [&] { data.removeABonus(UserDataModel::BONUS_BATTERIES); }, 1},
        {"an hour-glass bought", [&] { data.buyBonus(UserDataModel::BONUS_HOUR_GLASS, 100); }, 1},
        {"a costume bought", [&] { data.buyCostume("hat", "costume0013", 600); }, 0},
        {"a prize of skips", [&] { data.claimDailyPrize("a", UserDataModel::BONUS_SKIP, 2); }, 1},
        {"a prize of coins", [&] { data.claimDailyPrize("b", nullptr, 100); }, 0},
    };
    for (const Step& step : steps) {
        const int before = updates.count;
        step.change();
        EXPECT_EQ(updates.count - before, step.announced) << step.what;
    }
    // One battery was used above, leaving 2, so three removals surely reach 0 and the last of them
    // already changes nothing.
    for (int i = 0; i < 3; ++i) data.removeABonus(UserDataModel::BONUS_BATTERIES);
    const int atNone = updates.count;
    data.removeABonus(UserDataModel::BONUS_BATTERIES);
    EXPECT_EQ(updates.count, atNone) << "a count of 0 that stays 0 is no change";
}

TEST_F(UserDataModelTest, APurchaseIsOneWriteOrNothingAtAll) {
    UserDataModel& data = model();
    // Read after the model was created, so the first-run write is not part of the count.
    const int writes = services.memoryStore.writeCount();
    EXPECT_TRUE(data.buyCostume("hat", "costume0017", 900));
    EXPECT_EQ(services.memoryStore.writeCount(), writes + 1);
    EXPECT_EQ(data.getCoins(), 600);
    EXPECT_EQ(data.getPurchasedCostumes(), (json{{"hat", {"costume0017"}}}));
    expectOnDevice();

    // The price is one coin above the 600 left, so the costume is refused and neither balance nor
    // purchases change.
    EXPECT_FALSE(data.buyCostume("hat", "costume0013", 601));
    // A price equal to the balance is allowed: 600 - 600 = 0, and hints go from 3 to 4.
    EXPECT_TRUE(data.buyBonus(UserDataModel::BONUS_HINT, 600));
    EXPECT_FALSE(data.buyBonus(UserDataModel::BONUS_HINT, 1));
    // Costs nothing, so the refusal comes from the unknown power-up type and not from a lack of
    // coins.
    EXPECT_FALSE(data.buyBonus("lives", 0));
    // Two purchases succeeded in all, so two writes: the three refusals did not touch the store.
    EXPECT_EQ(services.memoryStore.writeCount(), writes + 2);
    EXPECT_EQ(data.getCoins(), 0);
    EXPECT_EQ(data.getBonus(UserDataModel::BONUS_HINT), 4);
    EXPECT_EQ(data.getPurchasedCostumes(), (json{{"hat", {"costume0017"}}}));
    expectOnDevice();
}
