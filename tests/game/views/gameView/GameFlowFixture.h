// A started game on the headless host, with a few moves of a child who plays it: choose a
// subject, tap play and wait out the countdown, type the answer on the keypad.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/runtime/LocalRecord.h"
#include "engine/runtime/LocalStore.h"
#include "engine/ui/Label.h"
#include "models/AppModel.h"
#include "models/DailyChallengeVO.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"
#include "views/App.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/MathGameView.h"
#include "views/gameView/QuestionTimerBar.h"

struct GameFlow {
    // The countdown after the play tap runs a little over 3.6 s (each step waits for a frame).
    static constexpr double COUNTDOWN_MS = 3600;

    // The wall clock's start unless a flow names another.
    static constexpr std::int64_t START_WALL_MS = 1798000000000;

    // `beforeStart` prepares the store the game then starts on; `options` name its folder; the
    // wall clock starts at `wallStartMs`.
    explicit GameFlow(const std::function<void(engine::LocalStore&)>& beforeStart = {},
                      const engine::HeadlessServiceOptions& options = {},
                      std::int64_t wallStartMs = START_WALL_MS)
        : host(720, 1280, wallStartMs), services(host.clock(), options) {
        if (beforeStart) beforeStart(services.store());
        game = std::make_unique<MathsApp>(host.app());
    }

    // Stores today's challenge before the game starts.
    static std::function<void(engine::LocalStore&)> challenge(std::string subject, std::string type,
                                                              int count, std::string prizeType,
                                                              int prizeAmount) {
        return [=](engine::LocalStore& store) {
            DailyChallengeVO today(subject, type, count, prizeType, prizeAmount);
            engine::LocalRecord& record =
                store.open(DailyChallenges::RECORD_NAME, DailyChallenges::RECORD_PATH);
            record.set(DailyChallenges::PROPERTY_NAME, today.getAsJSON());
            record.flush();
        };
    }

    void advance(double ms) { host.advance(ms); }
    bool tap(const std::string& name) { return host.tap(name); }

    // The intro of `subjectId`, as a tap on its home tile opens it.
    void choose(const std::string& subjectId) {
        game->root().homeHandler(*AppModel::getInstance().getSubjectWithID(subjectId));
        advance(200);
    }
    // From the intro to the moment the first question's timer bar starts.
    void play() {
        tap("playButton");
        advance(COUNTDOWN_MS);
        untilQuestionRuns();
    }
    // Steps time a millisecond at a time until a question is being timed, through a bonus stage
    // left to run out of time (at most 20 s).
    void untilQuestionRuns() {
        for (int ms = 0; ms < 20000 && !questionRuns(); ++ms) advance(1);
    }
    // Answers the running question right and waits for the next one.
    void answerRight() {
        typeAnswer();
        advance(1);
        untilQuestionRuns();
    }
    // Lets the running question time out; waits for the next one unless the game is over.
    void timeOut() {
        advance(10050);
        if (screen() && screen()->lifeCount() > 0) untilQuestionRuns();
    }
    bool questionRuns() const {
        return screen() && screen()->timerBar() && screen()->timerBar()->isRunning();
    }
    void start(const std::string& subjectId) {
        choose(subjectId);
        play();
    }

    MathGameView* screen() const {
        return dynamic_cast<MathGameView*>(GameLauncher::getInstance().gameView());
    }
    // Types `text` key by key.
    void type(const std::string& text) {
        for (char c : text) tap(std::string("key_") + c);
    }
    void typeAnswer() { type(screen()->nowVO()->ans()); }

    // The text of the visible object of that name, touchable or not; empty when there is none.
    std::string textOf(const std::string& name) {
        nlohmann::json tree = host.tree();
        const nlohmann::json* node = namedIn(tree, name);
        return node ? node->value("text", "") : std::string();
    }
    bool shows(const std::string& name) { return host.find(name) != nullptr; }
    // Whether an object of that name is visible, touchable or not.
    bool seen(const std::string& name) { return namedIn(host.tree(), name) != nullptr; }
    // The topmost visible node of that name in a display tree.
    static const nlohmann::json* namedIn(const nlohmann::json& node, const std::string& name) {
        if (!node.value("visible", false)) return nullptr;
        auto children = node.find("children");
        if (children != node.end()) {
            for (auto child = children->rbegin(); child != children->rend(); ++child) {
                if (const nlohmann::json* found = namedIn(*child, name)) return found;
            }
        }
        return node.value("name", "") == name ? &node : nullptr;
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> ids;
        for (const auto& play : services.sound().takePlays()) ids.push_back(play.id);
        return ids;
    }
    bool played(const std::string& id) {
        for (const std::string& sound : sounds()) {
            if (sound == id) return true;
        }
        return false;
    }
    // Whether the analytics event `name` was sent since the last look.
    bool sent(const std::string& name) {
        bool found = false;
        for (const auto& event : services.analytics().takeEvents()) found |= event.name == name;
        return found;
    }
    // Loses every life by time-outs, with no battery for the save-me offer.
    void loseAllLives() {
        data().addBonus(-data().getBonus(UserDataModel::BONUS_BATTERIES),
                        UserDataModel::BONUS_BATTERIES);
        while (screen() && screen()->lifeCount() > 0) timeOut();
    }
    UserDataModel& data() { return UserDataModel::getInstance(); }

    engine::HeadlessHost host;
    engine::HeadlessServices services;
    std::unique_ptr<MathsApp> game;
};
