// The practice record's answers as CSV text for a grown-up's spreadsheet, one row an answer:
// date, game, level, question, answer given, right, seconds.
#pragma once

#include <string>
#include <vector>

#include "models/PracticeRecord.h"

class PracticeCsv {
public:
    PracticeCsv() = delete;

    static constexpr const char* HEADER = "date,game,level,question,answer given,right,seconds";

    // The header and a row per answer, oldest first, lines ended with CRLF as RFC 4180 has it.
    static std::string of(const std::vector<PracticeRecord::Answer>& answers);
    // A field quoted when it holds a comma, a quote or a line break, its quotes doubled.
    static std::string field(const std::string& text);
    // The file a report exported at `wallMs` is saved as: "pindo-practice-2027-01-02-1030.csv".
    static std::string fileName(std::int64_t wallMs);
};
