/*
 * Drives a bonus container on a test stage as a player would: it fixes which puzzle comes up,
 * drags pieces onto their outlines, moves time on and reads back what happened. The constructor
 * installs the scripted random source and adds the container; play must come before any call that
 * needs a stage or its pieces. Drags start and end at centres measured in stage units, so
 * placePiece works wherever the puzzle laid its pieces out.
 */
#include "BonusStageScene.h"

#include <filesystem>
#include <stdexcept>

#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppViewEvents.h"
#include "models/UserDataModel.h"
#include "views/gameView/bonusView/BaseBonusGame.h"
#include "views/gameView/bonusView/BonusGames.h"
#include "views/gameView/bonusView/BonusPiece.h"
#include "views/gameView/bonusView/BonusPiecePuzzle.h"

namespace {

engine::Point centreOf(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

BonusStageScene::BonusStageScene() {
    engine::services().random = &random;
    container = scene.stage().addChild(std::make_unique<BonusGames>());
    _bonusEnd =
        container->addEventListener(AppViewEvents::BONUS_GAME_VIEW_END,
                                    [this](engine::Event& e) { _ends.push_back(e.type()); });
    // An event that carries data is logged with a suffix, so a test can tell it from a bare one.
    _gameEnd = container->addEventListener(AppViewEvents::GAME_VIEW_END, [this](engine::Event& e) {
        _ends.push_back(e.type() + (e.data().has_value() ? " with data" : ""));
    });
}

BonusStageScene::~BonusStageScene() {
    // The stage goes while the scene's services live.
    engine::PopUpManager::removeAllPopUps();
    scene.stage().removeChildren();
    engine::disposePending();
    // Cleared last: random is a member that dies right after this body, and teardown above may
    // still use the service.
    engine::services().random = nullptr;
}

void BonusStageScene::play(Puzzle puzzle, int level) {
    // Queued before the stage is asked for, so the container's pick takes it: NumberOrder queues
    // 1.5 / 2 = 0.75.
    random.queuePick(static_cast<int>(puzzle), 2);
    container->playBonusStage(level);
    advance(BaseBonusGame::FIRST_PUZZLE_MS + 20);
}

double BonusStageScene::advanceUntil(const std::function<bool()>& done) {
    constexpr double kStep = 10;
    constexpr double kMost = 20000;
    double waited = 0;
    // The condition is tested before each step, so 0 comes back if it already holds; reaching
    // 20000 ends the wait without an error.
    while (!done() && waited < kMost) {
        advance(kStep);
        waited += kStep;
    }
    return waited;
}

BaseBonusGame* BonusStageScene::stage() const { return container->currentStage(); }

BonusPiece& BonusStageScene::piece(int index) const {
    auto* puzzle = dynamic_cast<BonusPiecePuzzle*>(stage());
    // The cast also gives null when no stage is under way, so that case throws too.
    if (!puzzle || index >= static_cast<int>(puzzle->pieces().size())) {
        throw std::logic_error("no piece " + std::to_string(index));
    }
    return *puzzle->pieces()[static_cast<std::size_t>(index)];
}

engine::Point BonusStageScene::outlineCentre(int index) {
    return centreOf(boundsOf("outline_" + std::to_string(index)));
}

engine::Rect BonusStageScene::boundsOf(const std::string& name) {
    std::vector<engine::DisplayObject*> found = scene.shownNamed(name);
    if (found.empty()) throw std::logic_error("nothing is named " + name);
    return found.front()->getBounds(&scene.stage());
}

void BonusStageScene::dragPiece(int index, engine::Point to) {
    scene.host.drag(centreOf(piece(index).getBounds(&scene.stage())), to, 200);
}

void BonusStageScene::placePiece(int index) {
    dragPiece(index, outlineCentre(index));
    // The extra 50 ms lets the slide finish before a test looks at the piece.
    advance(BonusPiecePuzzle::DROP_SLIDE_SECONDS * 1000 + 50);
}

std::vector<std::string> BonusStageScene::takeEnds() { return std::exchange(_ends, {}); }

std::int64_t BonusStageScene::coins() const { return UserDataModel::getInstance().getCoins(); }

std::int64_t BonusStageScene::bonusCount(const char* type) const {
    return UserDataModel::getInstance().getBonus(type);
}

void BonusStageScene::shot(const std::string& file) {
    const std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    if (!scene.host.shot((folder / file).string())) throw std::runtime_error("no shot of " + file);
}
