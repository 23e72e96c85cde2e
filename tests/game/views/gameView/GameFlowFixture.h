// A started game on the headless host, with a few moves of a child who plays it: choose a
// subject, tap play and wait out the countdown, type the answer on the keypad.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MathsApp.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/ui/Label.h"
#include "models/AppModel.h"
#include "models/UserDataModel.h"
#include "views/App.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/MathGameView.h"

struct GameFlow {
    // The countdown after the play tap, and the screen's 200 ms before its first question.
    static constexpr double COUNTDOWN_MS = 3600;
    static constexpr double FIRST_QUESTION_MS = 217;

    GameFlow()
        : services(host.clock(), engine::HeadlessServiceOptions{}),
          game(std::make_unique<MathsApp>(host.app())) {}

    void advance(double ms) { host.advance(ms); }
    bool tap(const std::string& name) { return host.tap(name); }

    // The intro of `subjectId`, as a tap on its home tile opens it.
    void choose(const std::string& subjectId) {
        game->root().homeHandler(*AppModel::getInstance().getSubjectWithID(subjectId));
        advance(200);
    }
    // From the intro to the first question running.
    void play() {
        tap("playButton");
        advance(COUNTDOWN_MS + FIRST_QUESTION_MS);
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
