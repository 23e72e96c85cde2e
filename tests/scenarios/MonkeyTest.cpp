// The monkey: brief runs of the built tool from a few seeds, and its invariants catching the
// faults they are there for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "GameContext.h"
#include "GameInvariants.h"
#include "TempFolder.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/ui/PopUpLayer.h"
#include "engine/ui/PopUpManager.h"

using nlohmann::json;

namespace {

// Tests the monkey on two levels. The seeded runs start the built program and check the single
// report it prints. The fixture tests hand made-up states straight to the invariants: before()
// takes the state ahead of an action, then after() takes the one that followed and returns the
// broken invariant, or nothing. They start from a shared first-run state and change the document,
// the log or the stage to provoke a particular fault, often next to a harmless variant that must
// pass.
class MonkeyRunTest : public testing::TestWithParam<int> {};

// A few virtual minutes from each seed: every invariant holds, and the child gets somewhere.
TEST_P(MonkeyRunTest, EveryInvariantHoldsForThreeVirtualMinutes) {
    TempFolder work;
    ProcessRun run = runProgram(work.path(), builtProgram("mathsapp-monkey"),
                                {"--seed", std::to_string(GetParam()), "--minutes", "3"});
    // Checked first, since a run that was cut off may have no report to read.
    ASSERT_FALSE(run.timedOut);
    // Must stop the test on failure, because the next line takes the first answer.
    ASSERT_EQ(run.answers.size(), 1u) << "exit status " << run.status << "\n"
                                      << run.errors.substr(0, 3000);
    const json& report = run.answers[0];
    EXPECT_EQ(run.status, 0) << report.dump(2);
    // The defaults let the message be built even when the report names no broken invariant.
    EXPECT_TRUE(report["ok"].get<bool>())
        << report.value("invariant", "") << ": " << report.value("detail", "");
    // Guards against a run that holds every invariant only because it hardly did anything.
    EXPECT_GT(report["actions"].get<int>(), 100);
    EXPECT_GE(report["virtualMinutes"].get<double>(), 3);
    EXPECT_GT(report["screensReached"].size(), 3u) << report["screensReached"].dump();
}

// Each seed becomes a test of its own, so a failure names the seed that replays it.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRunTest, testing::Values(1, 2, 3, 4));

// A first-run player document as the driver's state shows it, held and stored alike.
json firstRunState() {
    json bonus = {{"skips", 3}, {"hourGlasses", 3}, {"hints", 3}, {"batteries", 3}};
    // Levels are strings, while coins, counts and scores are numbers; the cases below have to keep
    // to that.
    json game = {{"userLevel", "1"},
                 {"playingLevel", "1"},
                 {"scoreData", {{"highScore", 0}, {"roundScore", 0}}}};
    json document = {{"name", "Test User"},
                     {"gameData",
                      {{"coins", 1500},
                       {"bonus", bonus},
                       {"music", true},
                       {"pindoCostumes", json::object()},
                       {"purchasedCostumes", json::object()},
                       {"Addition", game}}}};
    return {{"screen", "home"},
            {"document", document},
            {"stored", document},
            {"dailyChallenge", {{"locked", false}, {"prizeAmount", 100}}}};
}

struct InvariantsFixture : testing::Test {
    GameContext context;
    engine::HeadlessHost host{720, 1280};
    engine::RecordingAnalytics analytics;
    // Built from the host and the analytics, so it has to be declared after them.
    GameInvariants invariants{host, analytics};
    MonkeyAction wait;

    // What breaks (empty: nothing) when the state goes from the first run to `change`'s.
    std::string brokenBy(const std::function<void(json&)>& change) {
        json before = firstRunState();
        json after = before;
        change(after);
        // Copies the changed document into the stored one; otherwise each change to it would also
        // break the rule that the two are equal and hide the one under test.
        after["stored"] = after["document"];
        invariants.before(before);
        auto broken = invariants.after(wait, "", after);
        return broken ? broken->invariant : "";
    }
};

// Returns a reference, so cases write straight into the state, and indexing a missing key, such as
// a first "hat", creates it.
json& data(json& state) { return state["document"]["gameData"]; }

// Compared word for word with the name the invariants report.
constexpr const char* kWealth =
    "coins plus the price of everything owned change only by purchases and rewards";

}  // namespace

TEST_F(InvariantsFixture, CoinsMoveOnlyByPurchasesUsesAndRewards) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string broken;
    };
    const std::vector<Case> cases = {
        {"nothing", [](json&) {}, ""},
        {"eureka bought for 150",
         [](json& s) {
             // 150 coins go and one skip comes: 1350 + 150 is still the 1500 of the first run.
             data(s)["coins"] = 1350;
             data(s)["bonus"]["skips"] = 4;
         },
         ""},
        {"a hat bought for 600",
         [](json& s) {
             // The hat's price makes up for the coins: 900 + 600 = 1500.
             data(s)["coins"] = 900;
             data(s)["purchasedCostumes"]["hat"] = {"costume0013"};
         },
         ""},
        {"a 600 hat charged 900",
         [](json& s) {
             // Here 600 + 600 = 1200, so 300 coins have vanished and the rule breaks.
             data(s)["coins"] = 600;
             data(s)["purchasedCostumes"]["hat"] = {"costume0013"};
         },
         kWealth},
        {"a hint used", [](json& s) { data(s)["bonus"]["hints"] = 2; }, ""},
        {"coins lost", [](json& s) { data(s)["coins"] = 1400; }, kWealth},
        {"level 2 unlocked with 200",
         [](json& s) {
             // The extra 200 pass only because the user level rises in the same step; the next
             // case has the same coins without it.
             data(s)["coins"] = 1700;
             data(s)["Addition"]["userLevel"] = "2";
         },
         ""},
        {"200 without a level", [](json& s) { data(s)["coins"] = 1700; }, kWealth},
        {"a bonus stage's 10",
         [](json& s) {
             // The 10 coins count as a reward because the state after the step is on the bonus
             // screen.
             data(s)["coins"] = 1510;
             s["screen"] = "bonus";
         },
         ""},
        {"10 away from any bonus stage", [](json& s) { data(s)["coins"] = 1510; }, kWealth},
        {"twice a stage's reward for one stage",
         [](json& s) {
             // The screen is right but 20 coins is two rewards in one step, so being on the bonus
             // screen does not excuse just any gain.
             data(s)["coins"] = 1520;
             s["screen"] = "bonus";
         },
         kWealth},
        {"an advertisement's 50", [](json& s) { data(s)["coins"] = 1550; }, ""},
        {"the daily prize as the challenge locks",
         [](json& s) {
             // 100 is the prizeAmount of the first-run state, and the lock goes from false to true
             // in the same step.
             data(s)["coins"] = 1600;
             s["dailyChallenge"]["locked"] = true;
         },
         ""},
        {"a negative count", [](json& s) { data(s)["bonus"]["batteries"] = -1; },
         "no count below 0"},
    };
    // All rows share one invariants object; brokenBy() calls before() afresh for each, so no row
    // builds on the coins of the last.
    for (const Case& c : cases) EXPECT_EQ(brokenBy(c.change), c.broken) << c.what;
}

TEST_F(InvariantsFixture, TheStoredDocumentMustEqualTheHeldOne) {
    json before = firstRunState();
    json after = before;
    // The same purchase that passes in the coin test, so the wealth rule holds and only the
    // untouched stored copy can be at fault.
    data(after)["coins"] = 1350;
    data(after)["bonus"]["skips"] = 4;
    invariants.before(before);
    auto broken = invariants.after(wait, "", after);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->invariant, "the stored document equals the one the game holds");
}

TEST_F(InvariantsFixture, AnUncaughtErrorInTheRemoteLogBreaksTheRun) {
    json state = firstRunState();
    invariants.before(state);
    // Logged between before() and after(), as an error during the action would be; the state
    // itself does not change.
    analytics.error("Uncaught Error: boom");
    auto broken = invariants.after(wait, "", state);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->invariant, "no uncaught error");
    EXPECT_EQ(broken->detail, "Uncaught Error: boom");
}

TEST_F(InvariantsFixture, AModalPopUpWithoutItsOverlayIsCaught) {
    json state = firstRunState();
    engine::PopUpManager::addPopUp(std::make_unique<engine::Quad>(100, 100), true);
    invariants.before(state);
    // With the overlay in place nothing is broken, which shows that the later failure comes from
    // hiding it.
    EXPECT_FALSE(invariants.after(wait, "", state));
    engine::PopUpLayer* layer = engine::PopUpManager::layer();
    // Hides only the overlay; the pop-up itself stays up.
    layer->entries().front().overlay->setVisible(false);
    auto broken = invariants.after(wait, "", state);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->invariant, "a modal pop-up lies over its overlay");
}

TEST_F(InvariantsFixture, OnlyTheDressingEditorMayHoldCostumesNotYetStored) {
    // The same unstored costume is tried on both screens, so the screen alone decides the result.
    for (const char* screen : {"editor", "menu"}) {
        json before = firstRunState();
        before["screen"] = screen;
        json after = before;
        // Only the held document gets the costume; the stored one keeps its empty set.
        data(after)["pindoCostumes"]["hat"] = {{"part", "hat"}, {"value", "costume0013"}};
        invariants.before(before);
        auto broken = invariants.after(wait, "", after);
        EXPECT_EQ(broken ? broken->invariant : "",
                  screen == std::string("editor")
                      ? ""
                      : "the stored document equals the one the game holds")
            << screen;
    }
}

TEST_F(InvariantsFixture, TwoGameScreensAreCaughtButOneInsideAnotherIsNot) {
    json state = firstRunState();
    auto named = [](const char* name) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->setName(name);
        return sprite;
    };
    // The stage takes ownership of the sprite; the plain pointer it returns is kept only to nest a
    // second one inside.
    engine::Sprite* outer = host.stage().addChild(named("gameView"));
    outer->addChild(named("gameView"));
    invariants.before(state);
    EXPECT_FALSE(invariants.after(wait, "", state)) << "a game screen inside Mixed Bag's";
    // This one sits beside the first on the stage, not within it, and so counts as a second screen
    // of its kind.
    host.stage().addChild(named("gameView"));
    auto broken = invariants.after(wait, "", state);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->invariant, "one screen of a kind at a time");
}
