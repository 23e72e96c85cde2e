/*
 * Builds one catalogue of subjects for the whole process and answers look-ups from it by pointer.
 * The catalogue is filled in the constructor and its vector is not changed afterwards, which keeps
 * the handed-out pointers valid. Day names come from a separate fixed table and do not touch the
 * catalogue.
 */
#include "models/AppModel.h"

#include <array>

namespace {
// A name's position is its index, Sunday at 0, so reordering the entries changes what getDCDayName
// returns.
constexpr std::array<const char*, 7> dayNames = {
    AppModel::DC_SUNDAY,   AppModel::DC_MONDAY, AppModel::DC_TUESDAY,  AppModel::DC_WEDNESDAY,
    AppModel::DC_THURSDAY, AppModel::DC_FRIDAY, AppModel::DC_SATURDAY,
};
}  // namespace

AppModel& AppModel::getInstance() {
    static AppModel instance;
    return instance;
}

AppModel::AppModel()
    : _subjects{
          {SubjectVO::SUB_MISC, "pindo", 0x90D8D3, "pindo_head.png"},
          {SubjectVO::SUB_ADD, "addition", 0xFCA52C, "addition.png"},
          {SubjectVO::SUB_SUBTRACT, "subtraction", 0xDC539A, "subtraction.png"},
          {SubjectVO::SUB_MULTIPLY, "multiplication", 0xA9C239, "multiplication.png"},
          {SubjectVO::SUB_DIVIDE, "division", 0x7098D7, "division.png"},
          {SubjectVO::SUB_PERCENT, "percentage", 0xFF772E, "percentages.png"},
          {SubjectVO::SUB_123, "counting", 0x3DC48D, "123"},
          {SubjectVO::SUB_ODDEVEN, "number search", 0xF15906, "tables.png"},
          {SubjectVO::SUB_DAILY_CHALLENGE, "daily challenge", 0xFC607C, "daily challenge"},
      } {}

// SubjectVO has const fields and cannot be assigned, so records could not be sorted in place; a
// list of pointers can.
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
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(dayNames.size())) return {};
    return dayNames[static_cast<std::size_t>(index)];
}
