#include "services/DailyChallenges.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "GameContext.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "models/GameTable.h"
#include "models/PlayerRoster.h"
#include "services/QuestionService.h"

namespace {

constexpr auto GAMES = GameTable::dailyChallengeGames();
constexpr int ROW_COUNT = 5;
constexpr int SCORE_COUNT = 200;

struct Prize {
    const char* type;
    int amount;
};
constexpr std::array<Prize, 2> PRIZES = {
    {{DailyChallengeVO::PRIZE_COINS, 100}, {DailyChallengeVO::PRIZE_COINS, 100}}};

std::int64_t nowMs() { return engine::services().clock->wallMs(); }

// Rounds toward minus infinity, where plain division rounds toward zero: -1 / 1000 gives -1
// instead of 0. tick() needs this to see that midnight passed less than a second ago.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// A stored challenge holds for the local calendar day it was drawn on, up to the start of the
// next (so a restart in the day's last second keeps a completed challenge completed). One drawn
// later today than now is kept, since a clock moved back by minutes must not pay twice; one of a
// later day comes from a clock that was set ahead, and is replaced.
bool isOfToday(const DailyChallengeVO& challenge, std::int64_t now) {
    const engine::LocalDateTime& drawn = challenge.generatedOn();
    auto start = engine::LocalDateTime::fromLocalFields(drawn.year(), drawn.month(), drawn.day());
    auto next =
        engine::LocalDateTime::fromLocalFields(drawn.year(), drawn.month(), drawn.day() + 1);
    // If either day start cannot be formed, the challenge counts as not of today and a new one is
    // drawn.
    return start && next && start->toWallMs() <= now && now < next->toWallMs();
}

// The draw never makes a prize that takes coins, a target met before play or never reached, or
// a challenge in a game that has none; a stored one like that was tampered with.
bool isPlayable(const DailyChallengeVO& challenge) {
    const GameTable::Row* row = GameTable::forSubject(challenge.subject());
    bool game = row != nullptr && row->inDailyChallenge;
    bool type = challenge.type() == DailyChallengeVO::TYPE_ROW ||
                challenge.type() == DailyChallengeVO::TYPE_SCORE;
    return game && type && challenge.count() >= 1 && challenge.prizeAmount() >= 1;
}

std::string twoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

struct DailyChallenges::State {
    engine::LocalRecord* record = nullptr;
    std::string property = PROPERTY_NAME;
    bool loaded = false;
    std::shared_ptr<DailyChallengeVO> challenge;
    engine::Handle clock;
    std::int64_t endMs = 0;
    std::string text;
    std::function<void()> dayOver;
};

DailyChallenges::State& DailyChallenges::state() { return GameContext::current().part<State>(); }

std::shared_ptr<DailyChallengeVO> DailyChallenges::todaysChallenge() {
    State& s = state();
    if (!s.loaded) loadStored();
    if (!s.challenge) {
        s.challenge = draw();
        save();
    }
    if (!s.clock) startCountDown();
    return s.challenge;
}

void DailyChallenges::loadStored() {
    State& s = state();
    s.loaded = true;
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) return;
    const PlayerRoster& roster = PlayerRoster::getInstance();
    s.property = PlayerRoster::challengeProperty(roster.currentPlayer().colour);
    s.record = &store->open(RECORD_NAME, RECORD_PATH);
    const nlohmann::json* stored = s.record->get(s.property);
    if (stored == nullptr) return;
    std::optional<DailyChallengeVO> challenge;
    if (stored->is_string()) challenge = DailyChallengeVO::fromJSON(stored->get<std::string>());
    if (!challenge) {
        // Kept before the new challenge overwrites it, so nothing the device held is lost.
        std::string where;
        store->keepAside(RECORD_NAME, RECORD_PATH, where);
        return;
    }
    if (isOfToday(*challenge, nowMs()) && isPlayable(*challenge)) {
        s.challenge = std::make_shared<DailyChallengeVO>(std::move(*challenge));
    }
}

void DailyChallenges::reloadForPlayer() {
    State& s = state();
    s.loaded = false;
    s.challenge.reset();
}

std::string DailyChallenges::challengeKey(const DailyChallengeVO& challenge) {
    return challenge.generatedOn().toString();
}

std::shared_ptr<DailyChallengeVO> DailyChallenges::draw() {
    const int last = static_cast<int>(GAMES.size()) - 1;
    const char* subject =
        GAMES[static_cast<std::size_t>(QuestionService::randomRange(0, last))]->subjectId;
    bool row = QuestionService::randomRange(0, 1) == 1;
    const Prize& prize = PRIZES[static_cast<std::size_t>(QuestionService::randomRange(0, 1))];
    return std::make_shared<DailyChallengeVO>(
        subject, row ? DailyChallengeVO::TYPE_ROW : DailyChallengeVO::TYPE_SCORE,
        row ? ROW_COUNT : SCORE_COUNT, prize.type, prize.amount);
}

const std::string& DailyChallenges::timeRemainingText() { return state().text; }

void DailyChallenges::startCountDown() {
    State& s = state();
    // The end is fixed here once; ticks measure against it, so a late or skipped tick adds no
    // drift.
    s.endMs = engine::LocalDateTime::nextLocalMidnightMs(nowMs());
    if (engine::Timers* timers = engine::services().timers) s.clock = timers->every(1000, tick);
    tick();
}

void DailyChallenges::tick() {
    State& s = state();
    std::int64_t seconds = floorDiv(s.endMs - nowMs(), 1000);
    std::int64_t minutes = floorDiv(seconds, 60);
    // Hours are not taken modulo 24: the first hour of a 25-hour day shows 24:xx:xx.
    std::int64_t hours = floorDiv(minutes, 60);
    seconds %= 60;
    minutes %= 60;
    // At exactly 0 ms left the text is still 00:00:00; from -1 ms on the floored values are
    // negative and the day is over.
    if (hours < 0 || minutes < 0 || seconds < 0) {
        resetDC();
        return;
    }
    s.text = twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void DailyChallenges::resetDC() {
    State& s = state();
    // Both resets must come before todaysChallenge(): an empty challenge makes it draw, and an
    // empty clock makes it count down to the new midnight.
    s.clock.reset();
    s.challenge.reset();
    todaysChallenge();
    if (s.dayOver) s.dayOver();
}

void DailyChallenges::setDayOverHandler(std::function<void()> handler) {
    state().dayOver = std::move(handler);
}

bool DailyChallenges::save() {
    State& s = state();
    if (!s.record || !s.challenge) return false;
    s.record->set(s.property, s.challenge->getAsJSON());
    return s.record->flush();
}

nlohmann::json DailyChallenges::summary() {
    // Comes first, because it also starts the countdown that fills in the remaining time read
    // below.
    std::shared_ptr<DailyChallengeVO> challenge = todaysChallenge();
    nlohmann::json object = nlohmann::json::parse(challenge->getAsJSON());
    object["timeRemaining"] = timeRemainingText();
    return object;
}
