// The grown-ups' report read from the practice record: per game, the questions of the last days
// with how many were right at the first try and the average time, the questions of each of the
// last days, and the facts most often missed and most improved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "models/PracticeRecord.h"

class PracticeSummary {
public:
    static constexpr std::size_t FACTS_SHOWN = 10;
    // Improvement needs this many tries of a fact, half of them to compare with the other half.
    static constexpr int TRIES_TO_IMPROVE = 4;

    struct Totals {
        int asked = 0;
        int right = 0;
        double seconds = 0;
        double averageSeconds() const { return asked == 0 ? 0 : seconds / asked; }
    };
    struct Fact {
        std::string question;
        int asked = 0;
        int right = 0;
        // The earlier and the later half of its tries, in the order they were made.
        int earlierAsked = 0, earlierRight = 0, laterAsked = 0, laterRight = 0;
        int missed() const { return asked - right; }
        double gain() const;
    };

    // `nowMs` is the wall clock now: the days are local days ending with today.
    PracticeSummary(PracticeRecord& record, std::string game, std::int64_t nowMs);

    // The questions of the last `days` days, today included.
    Totals lastDays(int days) const;
    // Questions asked on each of the last `days` days, the oldest first.
    std::vector<int> perDay(int days) const;
    // The facts missed at least once in the last DAYS_KEPT days, most missed first.
    std::vector<Fact> mostMissed() const;
    // The facts whose later tries went better than their earlier ones, most improved first.
    std::vector<Fact> mostImproved() const;

    // "7 + 8: missed 3 of 5"
    static std::string missedLine(const Fact& fact);
    // "7 + 8: 1 of 3 right, then 3 of 3"
    static std::string improvedLine(const Fact& fact);
    // The local days, oldest first, of the last `days` days ending with the day of `nowMs`.
    static std::vector<std::string> days(std::int64_t nowMs, int days);

private:
    std::vector<Fact> facts() const;

    PracticeRecord& _record;
    std::string _game;
    std::int64_t _nowMs;
};
