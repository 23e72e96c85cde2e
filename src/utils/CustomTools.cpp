#include "utils/CustomTools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "GameContext.h"
#include "engine/animation/Tween.h"
#include "utils/PausableProgressBar.h"
#include "utils/PausableScoreCounter.h"
#include "utils/ReloadableGame.h"

namespace {

struct Registry {
    std::vector<std::weak_ptr<TimeoutTimer>> timeouts;
    std::vector<std::weak_ptr<engine::Tween>> tweens;
    std::vector<PausableProgressBar*> progressBars;
    PausableScoreCounter* scoreCounter = nullptr;
    ReloadableGame* gameInProgress = nullptr;
    ReloadableGame* mixedBag = nullptr;
};

Registry& registry() { return GameContext::current().part<Registry>(); }

template <class T>
bool sameObject(const std::weak_ptr<T>& entry, const std::shared_ptr<T>& object) {
    return !entry.owner_before(object) && !object.owner_before(entry);
}

template <class T>
void dropExpired(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& entry) { return entry.expired(); });
}

template <class T>
void eraseFirst(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& object) {
    auto found = std::find_if(list.begin(), list.end(), [&](const std::weak_ptr<T>& entry) {
        return sameObject(entry, object);
    });
    if (found != list.end()) list.erase(found);
}

// Runs `fn` on every live entry of a snapshot, so entries added or removed meanwhile are safe.
template <class T, class Fn>
void forEachLive(const std::vector<std::weak_ptr<T>>& list, Fn fn) {
    std::vector<std::weak_ptr<T>> snapshot = list;
    for (const std::weak_ptr<T>& entry : snapshot) {
        if (std::shared_ptr<T> object = entry.lock()) fn(*object);
    }
}

template <class Fn>
void forEachBar(Fn fn) {
    std::vector<PausableProgressBar*> snapshot = registry().progressBars;
    for (PausableProgressBar* bar : snapshot) {
        // A bar destroyed by an earlier call has left the live list.
        auto& live = registry().progressBars;
        if (std::find(live.begin(), live.end(), bar) != live.end()) fn(*bar);
    }
}

}  // namespace

ReloadableGame*& CustomTools::currentMixedBagViewInstance() { return registry().mixedBag; }

std::shared_ptr<TimeoutTimer> CustomTools::setTimeoutObj(engine::Callback<void()> callback,
                                                         int time) {
    auto timeout = std::make_shared<TimeoutTimer>(std::move(callback), time);
    timeout->resume();
    dropExpired(registry().timeouts);
    registry().timeouts.push_back(timeout);
    return timeout;
}

void CustomTools::removeTimeout(const std::shared_ptr<TimeoutTimer>& timeout) {
    if (!timeout) return;
    auto& timeouts = registry().timeouts;
    auto found = std::find_if(timeouts.begin(), timeouts.end(),
                              [&](const auto& entry) { return sameObject(entry, timeout); });
    if (found == timeouts.end()) return;
    timeout->clear();
    timeouts.erase(found);
}

void CustomTools::pauseAllTimeout() {
    forEachLive(registry().timeouts, [](TimeoutTimer& timeout) { timeout.pause(); });
}

void CustomTools::resumeAllTimeout() {
    forEachLive(registry().timeouts, [](TimeoutTimer& timeout) { timeout.resume(); });
}

void CustomTools::setTweenObject(const std::shared_ptr<engine::Tween>& tween) {
    if (!tween) return;
    dropExpired(registry().tweens);
    registry().tweens.push_back(tween);
}

void CustomTools::removeTweenObject(const std::shared_ptr<engine::Tween>& tween) {
    eraseFirst(registry().tweens, tween);
}

void CustomTools::pauseAllTweenObj() {
    forEachLive(registry().tweens, [](engine::Tween& tween) { tween.setPaused(true); });
}

void CustomTools::resumeAllTweenObj() {
    forEachLive(registry().tweens, [](engine::Tween& tween) { tween.setPaused(false); });
}

void CustomTools::setProgressbarObject(PausableProgressBar* bar) {
    if (bar) registry().progressBars.push_back(bar);
}

void CustomTools::removeProgressbarObject(PausableProgressBar* bar) {
    auto& bars = registry().progressBars;
    auto found = std::find(bars.begin(), bars.end(), bar);
    if (found != bars.end()) bars.erase(found);
}

void CustomTools::pauseAllProgressbarObject() {
    forEachBar([](PausableProgressBar& bar) { bar.pause(); });
}

void CustomTools::resumeAllProgressbarObject() {
    forEachBar([](PausableProgressBar& bar) { bar.resume(); });
}

void CustomTools::setGameScoreCounter(PausableScoreCounter* field) {
    registry().scoreCounter = field;
}

void CustomTools::removeGameScoreCounter(PausableScoreCounter*) {
    registry().scoreCounter = nullptr;
}

void CustomTools::pauseGameScoreCounter() {
    if (PausableScoreCounter* field = registry().scoreCounter) field->pauseSequence();
}

void CustomTools::resumeGameScoreCounter() {
    if (PausableScoreCounter* field = registry().scoreCounter) field->resumeSequence();
}

void CustomTools::setCurrentGameInprogress(ReloadableGame* screen) {
    registry().gameInProgress = screen;
}

void CustomTools::removeCurrentGameInprogress() { registry().gameInProgress = nullptr; }

void CustomTools::reloadCurrentGameInprogress() {
    if (ReloadableGame* screen = registry().gameInProgress) screen->init();
}

std::size_t CustomTools::timeoutCount() {
    const auto& timeouts = registry().timeouts;
    return static_cast<std::size_t>(std::count_if(
        timeouts.begin(), timeouts.end(), [](const auto& entry) { return !entry.expired(); }));
}

std::size_t CustomTools::tweenCount() {
    const auto& tweens = registry().tweens;
    return static_cast<std::size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const auto& entry) { return !entry.expired(); }));
}

std::size_t CustomTools::progressbarCount() { return registry().progressBars.size(); }

PausableScoreCounter* CustomTools::gameScoreCounter() { return registry().scoreCounter; }

ReloadableGame* CustomTools::currentGameInprogress() { return registry().gameInProgress; }

void CustomTools::forgetProgressbar(const PausableProgressBar* bar) {
    std::erase(registry().progressBars, bar);
}

void CustomTools::forgetScoreCounter(const PausableScoreCounter* field) {
    if (registry().scoreCounter == field) registry().scoreCounter = nullptr;
}

void CustomTools::forgetGame(const ReloadableGame* screen) {
    if (registry().gameInProgress == screen) registry().gameInProgress = nullptr;
    if (registry().mixedBag == screen) registry().mixedBag = nullptr;
}
