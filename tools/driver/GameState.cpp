#include "GameState.h"

#include <optional>
#include <string>
#include <utility>

#include "MathsApp.h"
#include "engine/display/Stage.h"
#include "engine/runtime/JsonText.h"
#include "models/GameTable.h"
#include "models/PlayerRoster.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"
#include "views/App.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/GameViewBase.h"
#include "views/gameView/MixedBagView.h"
#include "views/gameView/QuestionTimerBar.h"
#include "views/gameView/bonusView/BaseBonusGame.h"
#include "views/menu/MenuView.h"

namespace {

// The stored text as JSON; the raw text when it does not parse, null when there is none.
nlohmann::json storedDocument(engine::LocalStore& store) {
    engine::LocalStore::Bytes stored =
        store.read(UserDataModel::getInstance().recordName(), engine::LocalStore::kDefaultPath);
    if (stored.found != engine::LocalStore::Bytes::Found::Yes) return nullptr;
    std::optional<nlohmann::json> record = engine::JsonText::parse(stored.bytes);
    if (!record) return stored.bytes;
    if (!record->is_object() || !record->contains(UserDataModel::PROPERTY_NAME)) return *record;
    const nlohmann::json& text = (*record)[UserDataModel::PROPERTY_NAME];
    if (!text.is_string()) return text;
    std::optional<nlohmann::json> document = engine::JsonText::parse(text.get<std::string>());
    return document ? *document : text;
}

// Every kind of failed write of the run, one entry per record and kind.
nlohmann::json storeErrors(const engine::LocalStore& store) {
    nlohmann::json errors = nlohmann::json::array();
    for (const auto& failure : store.failures()) {
        errors.push_back({{"record", failure.name},
                          {"path", failure.path},
                          {"kind", failure.kind},
                          {"error", failure.message},
                          {"count", failure.count}});
    }
    return errors;
}

// The menu's screen the player looks at: the top one the menu shows, else the menu itself;
// nullptr while the menu is closed.
const char* menuScreen(App* app) {
    MenuView* menu = app != nullptr ? app->menuView() : nullptr;
    if (menu == nullptr || !menu->visible()) return nullptr;
    const std::pair<engine::DisplayObject*, const char*> screens[] = {
        {menu->levelsMenu(), "levels"},
        {menu->shop(), "shop"},
        {menu->editor(), "editor"},
        {menu->parentGate(), "parentGate"},
        {menu->grownUps(), "grownUps"}};
    for (int i = menu->numChildren() - 1; i >= 0; --i) {
        engine::DisplayObject* child = menu->getChildAt(i);
        if (!child->visible()) continue;
        // The report shows over the corner.
        GrownUpsView* corner = menu->grownUps();
        if (child == corner && corner->report() != nullptr && corner->report()->visible() &&
            corner->report()->parent() == corner) {
            return "progressReport";
        }
        for (const auto& [screen, name] : screens) {
            if (child == screen) return name;
        }
        break;
    }
    return "menu";
}

// What the player looks at, asked of the owners of the screens: a bonus stage, the end screen,
// the game, its intro, the daily challenge pop-up, the menu and its screens, else the home
// screen; the subject of the game under way, its lives and whether a question is being timed,
// the puzzle of a bonus stage, and in the Mixed Bag the subject of the game whose board asks its
// question (null between questions).
nlohmann::json screenState(App* app) {
    GameLauncher& launcher = GameLauncher::getInstance();
    GameViewBase* game = launcher.gameView();
    const BaseBonusGame* stage =
        launcher.bonusStage() != nullptr ? launcher.bonusStage()->currentStage() : nullptr;
    const char* screen = "home";
    if (app != nullptr && app->whoIsPlayingView() != nullptr) {
        return {{"screen", "whoIsPlaying"}};
    }
    if (launcher.bonusStage() != nullptr) {
        screen = "bonus";
    } else if (game != nullptr && game->gameEndView() != nullptr) {
        screen = "end";
    } else if (game != nullptr && game->visible()) {
        screen = "game";
    } else if (launcher.introView() != nullptr) {
        screen = "intro";
    } else if (app != nullptr && app->dailyChallengeView().isShown()) {
        screen = "dailyChallenge";
    } else if (const char* menu = menuScreen(app)) {
        return {{"screen", menu}};
    }
    nlohmann::json state = {{"screen", screen}};
    if (std::string(screen) != "home" && std::string(screen) != "dailyChallenge") {
        const GameTable::Row* game = GameTable::forView(launcher.viewId());
        if (game != nullptr) state["subject"] = game->subjectId;
    }
    if (stage != nullptr) state["puzzle"] = stage->puzzleName();
    if (game != nullptr) {
        state["lives"] = game->lifeCount();
        state["questionTimed"] = game->timerBar() != nullptr && game->timerBar()->isRunning();
    }
    // The Mixed Bag asks each question on the board of the game it picked.
    if (auto* bag = dynamic_cast<MixedBagView*>(game)) {
        state["child"] = bag->gameShown() ? nlohmann::json(bag->boardGameId()) : nlohmann::json();
    }
    return state;
}

// The child playing, by index, and every child's fur and name.
nlohmann::json players() {
    const PlayerRoster& roster = PlayerRoster::getInstance();
    nlohmann::json list = nlohmann::json::array();
    for (const PlayerVO& player : roster.players()) {
        list.push_back({{"colour", player.colour}, {"name", player.name}});
    }
    return {{"player", roster.current()}, {"players", list}};
}

// The grown-ups' settings as the game applies them, with today's play.
nlohmann::json settingsState() {
    const SettingsManager& manager = SettingsManager::getInstance();
    const SettingsVO& settings = manager.settings();
    return {{"soundEffects", settings.soundEffects},
            {"musicVolume", settings.musicVolume},
            {"effectsVolume", settings.effectsVolume},
            {"pace", settings.pace},
            {"showAnswer", settings.showAnswer},
            {"clearKeys", settings.clearKeys},
            {"dailyLimitMinutes", settings.dailyLimitMinutes},
            {"playedTodaySeconds", manager.playedTodaySeconds()}};
}

}  // namespace

nlohmann::json GameState::describe(const MathsApp& game, engine::LocalStore& store) {
    nlohmann::json state = {
        {"started", game.started()},         {"document", UserDataModel::getInstance().document()},
        {"stored", storedDocument(store)},   {"dailyChallenge", DailyChallenges::summary()},
        {"storeErrors", storeErrors(store)}, {"settings", settingsState()},
    };
    state.update(players());
    state.update(screenState(game.started() ? &game.root() : nullptr));
    return state;
}
