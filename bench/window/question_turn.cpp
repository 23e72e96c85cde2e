// The game in its real window, driven by touches to a running Addition question as a child gets
// there (a swipe to the tiles, the tile, play), then the time of each turn of its loop (events,
// update, drawing and handing the picture over) for 3 s at 60 turns a second: the measure the
// web page's turns get. Prints one line of JSON. scripts/measure-web.sh runs it on Xvfb.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GameState.h"
#include "MathsApp.h"
#include "engine/app/NativeStage.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlInstallation.h"
#include "engine/backends/sdl/SdlServices.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "utils/AssetRoot.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTurn = std::chrono::microseconds(16667);

struct Window {
    engine::SdlHost& host;
    MathsApp& game;

    nlohmann::json state() { return GameState::describe(game, *engine::services().store); }

    // One turn, then a rest until the next sixtieth of a second; its time in milliseconds.
    double turn() {
        const Clock::time_point start = Clock::now();
        host.turn();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::this_thread::sleep_until(start + kTurn);
        return ms;
    }
    void turnsFor(double ms) {
        for (double spent = 0; spent < ms; spent += 1000.0 / 60) turn();
    }
    void turnsUntil(const std::function<bool(const nlohmann::json&)>& check, const char* what) {
        for (int turns = 0; turns < 60 * 20; ++turns) {
            if (check(state())) return;
            turn();
        }
        throw std::runtime_error(std::string("no ") + what + " within 20 s");
    }

    engine::Point native(engine::Point stage) {
        return host.app().stage().stageToNative().apply(stage);
    }
    void touch(engine::TouchPhase phase, engine::Point stage) {
        host.app().stage().handleTouch(0, phase, native(stage));
        turn();
    }
    static engine::DisplayObject* find(engine::DisplayObject& object, const std::string& name) {
        if (!object.visible()) return nullptr;
        engine::DisplayObject* found = object.name() == name ? &object : nullptr;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(&object)) {
            for (int i = 0; i < sprite->numChildren(); ++i) {
                if (auto* child = find(*sprite->getChildAt(i), name)) found = child;
            }
        }
        return found;
    }
    void tap(const std::string& name) {
        engine::Stage& stage = host.app().stage();
        engine::DisplayObject* target = find(stage, name);
        if (!target) throw std::runtime_error("no " + name + " on the screen");
        engine::Rect box = target->getBounds(&stage);
        engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        touch(engine::TouchPhase::Began, centre);
        touch(engine::TouchPhase::Ended, centre);
    }
    void swipeLeft() {
        engine::Stage& stage = host.app().stage();
        float width = stage.stageWidth(), y = stage.stageHeight() * 0.6f;
        touch(engine::TouchPhase::Began, {width * 0.8f, y});
        for (int step = 1; step <= 10; ++step) {
            touch(engine::TouchPhase::Moved, {width * (0.8f - 0.07f * step), y});
        }
        touch(engine::TouchPhase::Ended, {width * 0.1f, y});
    }
};

// From the start to the first timed question of Addition, as the page's figures get there.
void openAdditionQuestion(Window& window) {
    window.turnsUntil(
        [](const nlohmann::json& s) {
            return s.value("started", false) && s.value("screen", "") == "home";
        },
        "home screen");
    window.turnsFor(500);
    window.swipeLeft();
    window.turnsFor(800);
    window.tap("button_0");
    window.turnsUntil([](const nlohmann::json& s) { return s.value("screen", "") == "intro"; },
                      "intro");
    window.turnsFor(800);
    window.tap("playButton");
    window.turnsUntil([](const nlohmann::json& s) { return s.value("questionTimed", false); },
                      "question");
}

void printTurns(std::vector<double> turns, const engine::NativeStage& native) {
    std::sort(turns.begin(), turns.end());
    const double mean = std::accumulate(turns.begin(), turns.end(), 0.0) / turns.size();
    std::printf(
        "{\"frames\": %zu, \"medianMs\": %.3f, \"meanMs\": %.3f, \"nativeStage\": [%d, %d]}\n",
        turns.size(), turns[turns.size() / 2], mean, native.width(), native.height());
}

}  // namespace

int main() {
    setenv("PINDO_MATHS_ASSET_DIR", MATHSAPP_ASSET_DIR, 0);
    engine::SdlInstallation installation(engine::SdlInstallation::StartFailures::StandardErrorOnly);
    if (!AssetRoot::locate()) return 1;
    try {
        engine::SdlHost host("Pindo maths");
        engine::SdlServices services(host.app().clock(), "Pindo", "MathsApp");
        MathsApp game(host.app());
        Window window{host, game};
        openAdditionQuestion(window);
        std::vector<double> turns;
        for (int i = 0; i < 180; ++i) turns.push_back(window.turn());
        printTurns(turns, host.app().nativeStage());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_window_question_turn: %s\n", error.what());
        return 1;
    }
}
