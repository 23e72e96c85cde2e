// A started game on the headless host, with a few moves of a child who plays it: choose a
// subject, tap play and wait out the countdown, type the answer on the keypad.
#pragma once

#include <functional>
#include <memory>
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

    // `beforeStart` prepares the store the game then starts on; `options` name its folder.
    explicit GameFlow(const std::function<void(engine::LocalStore&)>& beforeStart = {},
                      const engine::HeadlessServiceOptions& options = {})
        : services(host.clock(), options) {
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

    std::string textOf(const std::string& name) {
        auto* label = dynamic_cast<engine::TextField*>(host.find(name));
        return label ? label->text() : std::string();
    }
    bool shows(const std::string& name) { return host.find(name) != nullptr; }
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
    UserDataModel& data() { return UserDataModel::getInstance(); }

    engine::HeadlessHost host{720, 1280, 1798000000000};
    engine::HeadlessServices services;
    std::unique_ptr<MathsApp> game;
};
