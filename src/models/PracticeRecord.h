// What the child practised, for the grown-ups' report: every answered question (when, which game
// and level, the question, the answer first given, whether it was right at the first try, how
// long it took) and per local day and game the questions asked, right at the first try and the
// time they took. Kept on the device only, in a record of each child's own, written with the
// store's atomic write after every answer. Bounded: the last MAX_ANSWERS answers and the days of
// the last DAYS_KEPT days.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class GameBaseVO;

class PracticeRecord {
public:
    static constexpr std::size_t MAX_ANSWERS = 2000;
    static constexpr int DAYS_KEPT = 30;
    static constexpr const char* PROPERTY_NAME = "report";

    struct Answer {
        std::int64_t wallMs;
        std::string game;
        std::string level;
        std::string question;
        std::string given;
        bool right;
        double seconds;
    };
    struct DayCount {
        int asked = 0;
        int right = 0;
        double seconds = 0;
    };

    // The current game context's record.
    static PracticeRecord& getInstance();
    // Made by the game context on first use; the game asks getInstance().
    PracticeRecord() = default;
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    // The record of the child whose player document is `documentRecord`.
    static std::string recordNameFor(const std::string& documentRecord);

    // A question of `game` is asked; an earlier one still open is dropped unanswered (a
    // question given up, as when a resumed game asks a fresh one).
    void questionAsked(const std::string& game, const GameBaseVO& question);
    // A wrong try at the open question; the first one's answer is what the report keeps.
    void wrongTry(const std::string& given);
    // The open question ends, rightly or not (a time-out), after `seconds`; `answer` is the right
    // one. The answer is written to the device before this returns.
    void questionDone(bool right, const std::string& answer, double seconds);

    // The child playing, read from the device the first time it is asked for.
    const std::vector<Answer>& answers();
    // Per local day ("2027-01-02") and game.
    DayCount dayCount(const std::string& day, const std::string& game);
    // Whether the last write reached the device, and if not, why.
    const std::string& lastWriteError() const { return _lastWriteError; }

    // The local day of a moment, as the record keys it.
    static std::string dayOf(std::int64_t wallMs);

private:
    struct Open {
        std::string game, level, question, given;
        bool missed = false;
    };

    // Reads the record of the child now playing when it is not the one held.
    void follow();
    void read(const nlohmann::json& stored);
    void addAnswer(Answer answer);
    void pruneDays(std::int64_t nowMs);
    void write();
    nlohmann::json toJson() const;

    std::string _recordName;
    std::vector<Answer> _answers;
    nlohmann::json _days = nlohmann::json::object();
    bool _hasOpen = false;
    Open _open;
    std::string _lastWriteError;
};
