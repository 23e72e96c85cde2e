// The catalogue of subjects the home screen offers, and the names of the days of the week.
#pragma once

#include <string>
#include <vector>

#include "models/SubjectVO.h"

class AppModel {
public:
    static constexpr const char* DC_SUNDAY = "sunday";
    static constexpr const char* DC_MONDAY = "monday";
    static constexpr const char* DC_TUESDAY = "tuesday";
    static constexpr const char* DC_WEDNESDAY = "wednesday";
    static constexpr const char* DC_THURSDAY = "thursday";
    static constexpr const char* DC_FRIDAY = "friday";
    static constexpr const char* DC_SATURDAY = "saturday";

    static AppModel& getInstance();
    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // A new list of the catalogue's own records, in catalogue order; the caller may reorder or
    // shorten it. The records live as long as the game context.
    std::vector<const SubjectVO*> subjects() const;
    // The first subject with that id, or nullptr.
    const SubjectVO* getSubjectWithID(const std::string& id) const;
    // The day name for 0 (Sunday) to 6 (Saturday); an empty text for any other index.
    std::string getDCDayName(int index) const;

private:
    friend class GameContext;
    AppModel();

    std::vector<SubjectVO> _subjects;
};
