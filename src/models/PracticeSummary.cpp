/*
 * Works out the report's figures for one game at one moment. Totals and per-day numbers come from
 * the record's daily counts, while the fact lists come from its single answers, grouped by
 * question in facts() and then filtered, sorted and cut. Nothing is cached, so each call reads the
 * record again, and the record must outlive the summary because only a reference is held.
 */
#include "models/PracticeSummary.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/runtime/LocalDateTime.h"

namespace {
constexpr std::int64_t kDayMs = 86'400'000;
}  // namespace

double PracticeSummary::Fact::gain() const {
    // An empty half has no share of right answers, so the gain is 0 rather than a division by
    // zero. Otherwise 1 of 3 and then 3 of 3 gives 1 - 0.33, about 0.67.
    if (earlierAsked == 0 || laterAsked == 0) return 0;
    return static_cast<double>(laterRight) / laterAsked -
           static_cast<double>(earlierRight) / earlierAsked;
}

PracticeSummary::PracticeSummary(PracticeRecord& record, std::string game, std::int64_t nowMs)
    : _record(record), _game(std::move(game)), _nowMs(nowMs) {}

std::vector<std::string> PracticeSummary::days(std::int64_t nowMs, int count) {
    // Stepping back whole days from noon lands on each earlier day, whatever its length.
    engine::LocalDateTime now = engine::LocalDateTime::fromWallMs(nowMs);
    std::optional<engine::LocalDateTime> noon = now.atTimeOfDay(12, 0, 0, 0);
    const std::int64_t anchor = noon ? noon->toWallMs() : nowMs;
    std::vector<std::string> list;
    // Counts down so that the oldest day comes first: a count of 3 gives two days ago, yesterday
    // and today. A count of 0 gives an empty list.
    for (int back = count - 1; back >= 0; --back) {
        list.push_back(PracticeRecord::dayOf(anchor - back * kDayMs));
    }
    return list;
}

// Sums the daily counts rather than the answers, so the totals still include questions whose
// answers were dropped at MAX_ANSWERS.
PracticeSummary::Totals PracticeSummary::lastDays(int count) const {
    Totals totals;
    for (const std::string& day : days(_nowMs, count)) {
        PracticeRecord::DayCount on = _record.dayCount(day, _game);
        totals.asked += on.asked;
        totals.right += on.right;
        totals.seconds += on.seconds;
    }
    return totals;
}

std::vector<int> PracticeSummary::perDay(int count) const {
    std::vector<int> asked;
    for (const std::string& day : days(_nowMs, count)) {
        // A day without play adds a 0, so the list has an entry for each day and positions match
        // those of days().
        asked.push_back(_record.dayCount(day, _game).asked);
    }
    return asked;
}

std::vector<PracticeSummary::Fact> PracticeSummary::facts() const {
    const std::string oldest = days(_nowMs, PracticeRecord::DAYS_KEPT).front();
    // The map orders facts by question text, and each list keeps its tries in the order they were
    // recorded, which the split into halves relies on.
    std::map<std::string, std::vector<bool>> tries;
    for (const PracticeRecord::Answer& answer : _record.answers()) {
        if (answer.game != _game || answer.question.empty()) continue;
        if (PracticeRecord::dayOf(answer.wallMs) < oldest) continue;
        tries[answer.question].push_back(answer.right);
    }
    std::vector<Fact> facts;
    for (const auto& [question, rights] : tries) {
        Fact fact{question};
        // Rounds down, so an odd try goes to the later half: 5 tries split into 2 and 3. A single
        // try is all later, which makes its gain 0.
        const std::size_t half = rights.size() / 2;
        for (std::size_t i = 0; i < rights.size(); ++i) {
            ++fact.asked;
            fact.right += rights[i] ? 1 : 0;
            if (i < half) {
                ++fact.earlierAsked;
                fact.earlierRight += rights[i] ? 1 : 0;
            } else {
                ++fact.laterAsked;
                fact.laterRight += rights[i] ? 1 : 0;
            }
        }
        facts.push_back(std::move(fact));
    }
    return facts;
}

std::vector<PracticeSummary::Fact> PracticeSummary::mostMissed() const {
    std::vector<Fact> missed;
    for (Fact& fact : facts()) {
        if (fact.missed() > 0) missed.push_back(std::move(fact));
    }
    std::stable_sort(missed.begin(), missed.end(), [](const Fact& a, const Fact& b) {
        if (a.missed() != b.missed()) return a.missed() > b.missed();
        // Compares the shares missed without dividing. With equal misses the fact with fewer tries
        // comes first: 3 of 5 goes before 3 of 8, as 3 * 8 is more than 3 * 5.
        return a.missed() * b.asked > b.missed() * a.asked;
    });
    if (missed.size() > FACTS_SHOWN) missed.resize(FACTS_SHOWN);
    return missed;
}

std::vector<PracticeSummary::Fact> PracticeSummary::mostImproved() const {
    std::vector<Fact> improved;
    for (Fact& fact : facts()) {
        // The minimum of 4 tries puts at least 2 in each half, so one lucky answer after one miss
        // doesn't count as improvement.
        if (fact.asked >= TRIES_TO_IMPROVE && fact.gain() > 0) improved.push_back(std::move(fact));
    }
    std::stable_sort(improved.begin(), improved.end(), [](const Fact& a, const Fact& b) {
        // Equal gains put the fact with more tries first; if those are equal too, the stable sort
        // keeps the order of facts(), by question text.
        if (a.gain() != b.gain()) return a.gain() > b.gain();
        return a.asked > b.asked;
    });
    if (improved.size() > FACTS_SHOWN) improved.resize(FACTS_SHOWN);
    return improved;
}

std::string PracticeSummary::missedLine(const Fact& fact) {
    return fact.question + ": missed " + std::to_string(fact.missed()) + " of " +
           std::to_string(fact.asked);
}

std::string PracticeSummary::improvedLine(const Fact& fact) {
    return fact.question + ": " + std::to_string(fact.earlierRight) + " of " +
           std::to_string(fact.earlierAsked) + " right, then " + std::to_string(fact.laterRight) +
           " of " + std::to_string(fact.laterAsked);
}
