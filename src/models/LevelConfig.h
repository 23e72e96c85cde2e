// The level table shared by every game: for each level the running score it starts from, the
// score that moves the game on, the most points an answer earns and the five speed-up marks.
// The game launcher hands it out as its getLevelConfig().
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class LevelConfig {
public:
    struct Level {
        double startScore;
        double threshold;
        double points;
        // Five increasing running-score marks, as the text "200,400,600,800,1000".
        std::string faster;

        // The marks of `faster` as numbers.
        std::vector<double> fasterMarks() const;
    };

    // The table of the current game context; its values never change.
    static const LevelConfig& getLevelConfig();

    // The row of a level text "1" to "6", or nullptr for any other text.
    const Level* find(std::string_view level) const;
    // The level texts "1" to "6", in order.
    std::vector<std::string> levels() const;

private:
    friend class GameContext;
    LevelConfig();

    std::map<std::string, Level, std::less<>> _levels;
};
