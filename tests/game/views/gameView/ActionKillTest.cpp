// What a child earns or chooses survives a stop of the process at any write it makes: the game
// plays up to the action in a child process, is killed just after the action's k-th write, and
// a fresh start on the same folder must hold the state before the action or the whole state
// after it, never a mix. Each kill point starts from a folder of its own.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ChildProcess.h"
#include "GameFlowFixture.h"
#include "KillingStore.h"
#include "TempFolder.h"
#include "engine/runtime/Services.h"
#include "models/UserDataDocument.h"
#include "models/UserModel.h"

using nlohmann::json;

namespace {

struct Action {
    const char* name;
    // The player document the game starts on (a first run when null) and today's challenge.
    std::function<json()> document;
    std::function<void(engine::LocalStore&)> challenge;
    // Plays up to the action.
    std::function<void(GameFlow&)> prepare;
    // Writes after `prepare` that belong to what leads up to the action, not to it (the answer's
    // score and the next question's level before a daily prize is paid).
    int leadingWrites;
    // The action and long enough for everything it writes.
    std::function<void(GameFlow&)> act;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

void plant(const Action& action, engine::LocalStore& store) {
    if (action.document) {
        store.open(UserDataModel::RECORD_NAME)
            .set(UserDataModel::PROPERTY_NAME, UserDataDocument::serialise(action.document()));
        store.open(UserDataModel::RECORD_NAME).flush();
    }
    if (action.challenge) action.challenge(store);
}

engine::HeadlessServiceOptions onFolder(const std::string& folder) {
    engine::HeadlessServiceOptions options;
    options.storeFolder = folder;
    return options;
}

// Plays the action on `folder` and ends the process just after its `killAt`-th write (0: just
// before it; -1: never). Returns the writes counted when the process was not killed.
int play(const Action& action, const std::string& folder, int killAt) {
    std::string writes = runInChild([&](std::string& out) {
        std::unique_ptr<KillingStore> killer;
        GameFlow flow(
            [&](engine::LocalStore& device) {
                plant(action, device);
                killer = std::make_unique<KillingStore>(device);
                engine::services().store = killer.get();
            },
            onFolder(folder));
        action.prepare(flow);
        if (killAt == 0) _exit(0);
        killer->arm(killAt < 0 ? 0 : killAt);
        action.act(flow);
        out = std::to_string(killer->writes());
    });
    return writes.empty() ? -1 : std::stoi(writes);
}

// What a start on `folder` holds: the player document and whether today's challenge is done.
json restarted(const std::string& folder) {
    std::string state = runInChild([&](std::string& out) {
        GameFlow flow({}, onFolder(folder));
        out = json{{"document", flow.data().document()},
                   {"challengeDone", UserModel::getInstance().lockDailyChallenge()}}
                  .dump();
    });
    return json::parse(state, nullptr, false);
}

// The state a start finds after the action is stopped at `killAt` on a fresh folder.
json stoppedAt(const Action& action, int killAt, int* writes = nullptr) {
    TempFolder folder;
    int counted = play(action, folder.path(), killAt);
    if (writes) *writes = counted;
    return restarted(folder.path());
}

json wearingHat(const char* hat) {
    json document = UserDataDocument::firstRun();
    document["gameData"]["purchasedCostumes"]["hat"] = {"costume0013", "costume0014"};
    document["gameData"]["pindoCostumes"]["hat"] = {{"part", "hat"}, {"value", hat}};
    return document;
}

void openEditor(GameFlow& flow) {
    flow.advance(1500);
    flow.tap("cogs");
    flow.advance(1500);
}

void openShop(GameFlow& flow) {
    flow.advance(1500);
    flow.tap("menuButton");
    flow.advance(800);
    flow.tap("menuShop");
    flow.advance(1000);
}

engine::Point centreOf(GameFlow& flow, const std::string& name) {
    const json tree = flow.host.tree();
    const json* node = GameFlow::namedIn(tree, name);
    if (node == nullptr) return {};
    const json& bounds = (*node)["bounds"];
    return {bounds[0].get<float>() + bounds[2].get<float>() / 2,
            bounds[1].get<float>() + bounds[3].get<float>() / 2};
}

void dragPieceHome(GameFlow& flow, int piece) {
    std::string index = std::to_string(piece);
    flow.host.drag(centreOf(flow, "piece_" + index), centreOf(flow, "outline_" + index), 200);
    flow.advance(300);
}

int bonusPieces(GameFlow& flow) {
    int pieces = 0;
    while (flow.seen("piece_" + std::to_string(pieces))) ++pieces;
    return pieces;
}

// Four right answers, then the fifth, up to the bonus puzzle that follows it with all its pieces
// home but the last.
void upToTheLastBonusPiece(GameFlow& flow) {
    flow.start("Addition");
    for (int answer = 0; answer < 4; ++answer) flow.answerRight();
    flow.typeAnswer();
    for (int ms = 0; ms < 10000 && !flow.seen("outline_0"); ms += 10) flow.advance(10);
    flow.advance(300);
    for (int piece = 0; piece < bonusPieces(flow) - 1; ++piece) dragPieceHome(flow, piece);
}

void dragTheLastPieceHome(GameFlow& flow) {
    dragPieceHome(flow, bonusPieces(flow) - 1);
    flow.advance(2000);
}

const Action kActions[] = {
    {"editor_tick", [] { return wearingHat("costume0013"); }, nullptr,
     [](GameFlow& flow) {
         openEditor(flow);
         flow.tap("costume_costume0014");
         flow.advance(800);
     },
     0,
     [](GameFlow& flow) {
         flow.tap("editorTick");
         flow.advance(1000);
     }},
    {"level_up", nullptr, nullptr,
     [](GameFlow& flow) {
         flow.start("Addition");
         flow.data().resetRoundScore("Addition", 990);
     },
     0,
     [](GameFlow& flow) {
         flow.answerRight();
         flow.advance(3000);
     }},
    {"costume_purchase", nullptr, nullptr,
     [](GameFlow& flow) {
         openEditor(flow);
         flow.tap("costume_costume0015");
         flow.advance(800);
     },
     0,
     [](GameFlow& flow) {
         flow.tap("yes");
         flow.advance(1000);
     }},
    {"power_up_purchase", nullptr, nullptr, openShop, 0,
     [](GameFlow& flow) {
         flow.tap("buy_hint");
         flow.advance(1000);
     }},
    {"daily_prize", nullptr, GameFlow::challenge("Addition", "row", 1, "coin", 100),
     [](GameFlow& flow) { flow.start("Addition"); }, 2,
     [](GameFlow& flow) {
         flow.answerRight();
         flow.advance(3000);
     }},
    {"bonus_payout", nullptr, nullptr, upToTheLastBonusPiece, 0, dragTheLastPieceHome},
};

class ActionKill : public testing::TestWithParam<Action> {};

TEST_P(ActionKill, AStartAfterAnyWriteHoldsTheStateBeforeOrTheWholeStateAfter) {
    const Action& action = GetParam();
    int writes = 0;
    const json after = stoppedAt(action, -1, &writes);
    const json before = stoppedAt(action, action.leadingWrites);
    ASSERT_FALSE(after.is_discarded() || before.is_discarded());
    ASSERT_NE(before, after) << "the action changes what a start finds";
    ASSERT_GT(writes, action.leadingWrites) << "the action writes";
    json previous = before;
    int changing = 0;
    for (int kill = action.leadingWrites + 1; kill <= writes; ++kill) {
        json found = stoppedAt(action, kill);
        EXPECT_TRUE(found == before || found == after)
            << "killed after write " << kill << ": " << found.dump()
            << "\nbefore: " << before.dump() << "\nafter: " << after.dump();
        changing += found != previous ? 1 : 0;
        previous = found;
    }
    EXPECT_EQ(previous, after) << "the last write leaves the whole state after";
    std::cout << "[ writes   ] " << action.name << ": " << writes - action.leadingWrites
              << " writes, " << changing << " of them changing what a start finds\n";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionKill, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
