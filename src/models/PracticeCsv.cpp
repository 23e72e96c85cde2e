/*
 * Turns practice answers into CSV text and names the file it is saved as. of() writes the header
 * and one row per answer, sending the text columns through field(); dates and times are local.
 */
#include "models/PracticeCsv.h"

#include <cstdio>

#include "engine/runtime/LocalDateTime.h"

namespace {

std::string localTime(std::int64_t wallMs) {
    engine::LocalDateTime at = engine::LocalDateTime::fromWallMs(wallMs);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year(), at.month(),
                  at.day(), at.hour(), at.minute(), at.second());
    return text;
}

std::string tenths(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

std::string PracticeCsv::field(const std::string& text) {
    // Text with none of these characters goes out unchanged. Otherwise say "hi", with a comma,
    // becomes "say ""hi"", with a comma".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string PracticeCsv::of(const std::vector<PracticeRecord::Answer>& answers) {
    std::string csv = std::string(HEADER) + "\r\n";
    for (const PracticeRecord::Answer& answer : answers) {
        csv += field(localTime(answer.wallMs)) + "," + field(answer.game) + "," +
               field(answer.level) + "," + field(answer.question) + "," + field(answer.given) +
               "," + (answer.right ? "yes" : "no") + "," + tenths(answer.seconds) + "\r\n";
    }
    return csv;
}

std::string PracticeCsv::fileName(std::int64_t wallMs) {
    engine::LocalDateTime at = engine::LocalDateTime::fromWallMs(wallMs);
    char text[48];
    // The name stops at the minute, so two reports exported within the same minute get the same
    // name.
    std::snprintf(text, sizeof text, "pindo-practice-%04d-%02d-%02d-%02d%02d.csv", at.year(),
                  at.month(), at.day(), at.hour(), at.minute());
    return text;
}
