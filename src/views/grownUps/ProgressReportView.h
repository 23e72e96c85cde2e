// What the child practised, for a grown-up: a button per game; for the game chosen, the
// questions of the last 7 and 30 days with how many were right at the first try and the average
// time, a bar chart of the questions of each of the last 30 days, the ten facts most often missed
// and the ten most improved; and an export of every answer kept as CSV. Built once in the
// corner; its back button hides it.
#pragma once

#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class PracticeChart;

class ProgressReportView : public engine::Sprite {
public:
    static constexpr int CHART_DAYS = 30;

    // Builds itself when first added to the stage.
    ProgressReportView();

    // Reads the record again and shows the chosen game.
    void updateView();
    // Shows the report of game `subjectId`.
    void showGame(const std::string& subjectId);
    const std::string& game() const { return _game; }

private:
    void build();
    float addGameButtons(float top);
    float addStats(float top);
    float addChart(float top);
    float addFacts(float top);
    void addExport(float top);
    void exportCsv();

    std::string _game;
    struct GameButton {
        std::string subjectId;
        engine::Button* button;
        engine::Handle tap;
    };
    std::vector<GameButton> _games;
    engine::Label *_stats = nullptr, *_missed = nullptr, *_improved = nullptr;
    engine::Label* _exportPlace = nullptr;
    PracticeChart* _chart = nullptr;
    engine::Handle _back, _export;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
