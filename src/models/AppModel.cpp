/*
 * Builds the subject catalogue once, one entry per game row and the daily challenge last, and
 * answers lookups with pointers into it.
 */
#include "models/AppModel.h"

#include <array>

#include "GameContext.h"
#include "models/GameTable.h"
#include "utils/GameStyle.h"

namespace {
// The position is the day index getDCDayName() takes, so Sunday must stay first.
constexpr std::array<const char*, 7> dayNames = {
    AppModel::DC_SUNDAY,   AppModel::DC_MONDAY, AppModel::DC_TUESDAY,  AppModel::DC_WEDNESDAY,
    AppModel::DC_THURSDAY, AppModel::DC_FRIDAY, AppModel::DC_SATURDAY,
};
}  // namespace

AppModel& AppModel::getInstance() { return GameContext::current().appModel(); }

AppModel::AppModel() {
    // The extra place is for the daily challenge. Callers hold pointers into this vector, so
    // adding entries after construction could leave those pointers dangling.
    _subjects.reserve(GameTable::ROWS.size() + 1);
    for (const GameTable::Row* game : GameTable::ROWS) {
        _subjects.emplace_back(game->subjectId, game->title, game->color, game->tile);
    }
    _subjects.emplace_back(SubjectVO::SUB_DAILY_CHALLENGE, "daily challenge",
                           GameStyle::DAILY_CHALLENGE, "daily challenge");
}

std::vector<const SubjectVO*> AppModel::subjects() const {
    std::vector<const SubjectVO*> list;
    list.reserve(_subjects.size());
    for (const SubjectVO& subject : _subjects) list.push_back(&subject);
    return list;
}

const SubjectVO* AppModel::getSubjectWithID(const std::string& id) const {
    for (const SubjectVO& subject : _subjects) {
        if (subject.id == id) return &subject;
    }
    return nullptr;
}

std::string AppModel::getDCDayName(int index) const {
    // The index is checked while still signed, so -1 is refused before the cast could turn it into
    // a huge position.
    if (index < 0 || index >= static_cast<int>(dayNames.size())) return {};
    return dayNames[static_cast<std::size_t>(index)];
}
