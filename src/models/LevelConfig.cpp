/*
 * Holds the fixed level table and answers lookups by level text, lists the level names and turns a
 * level's speed-up text into numbers.
 */
#include "models/LevelConfig.h"

#include <optional>
#include <string_view>

#include "GameContext.h"
#include "engine/runtime/NumberText.h"

// Each threshold is the next level's start, and the last mark equals the threshold: level 2 runs
// from 1000 to 2000 and its marks end at 2000.
LevelConfig::LevelConfig()
    : _levels{
          {"1", {0, 1000, 100, "200,400,600,800,1000"}},
          {"2", {1000, 2000, 150, "1200,1400,1600,1800,2000"}},
          {"3", {2000, 4000, 200, "2400,2800,3200,3600,4000"}},
          {"4", {4000, 8000, 250, "4800,5600,6400,7200,8000"}},
          // 11200 keeps the even steps of 1600 that the level's last three marks follow.
          {"5", {8000, 16000, 300, "9200,11200,12800,14400,16000"}},
          {"6", {16000, 32000000000.0, 400, "19200,22400,25600,28800,32000000000"}},
      } {}

const LevelConfig& LevelConfig::getLevelConfig() { return GameContext::current().levels(); }

const LevelConfig::Level* LevelConfig::find(std::string_view level) const {
    auto found = _levels.find(level);
    return found == _levels.end() ? nullptr : &found->second;
}

std::vector<std::string> LevelConfig::levels() const {
    // The map sorts names as text, which matches number order while they have one digit; "10"
    // would come before "2".
    std::vector<std::string> names;
    for (const auto& [name, row] : _levels) names.push_back(name);
    return names;
}

std::vector<double> LevelConfig::Level::fasterMarks() const {
    std::vector<double> marks;
    std::string_view rest = faster;
    while (!rest.empty()) {
        std::optional<engine::NumberText::Read> mark = engine::NumberText::readStart(rest);
        // Text that does not start with a number ends the loop, keeping the marks read so far.
        if (!mark) break;
        marks.push_back(mark->value);
        rest.remove_prefix(mark->length);
        if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
    }
    return marks;
}
