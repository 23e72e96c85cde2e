// The grown-ups' corner, behind the parent gate: what the game keeps, sound, pace, answers shown
// after a miss, clearer keys, a daily limit, starting again, the page of the children who play
// on the device and the report of what the child practised. Every change is kept and applies at
// once. Built once; its back button hides it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "views/KeptScreen.h"
#include "views/grownUps/ChildrenView.h"
#include "views/grownUps/ProgressReportView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class GrownUpsView : public engine::Sprite {
public:
    static constexpr const char* KEPT_LINE =
        "kept on this device only, never sent: progress, settings, the practice report and a "
        "usage log.";
    static constexpr const char* START_AGAIN_MESSAGE =
        "start again? coins, levels and costumes go back to the start. the old progress is kept "
        "aside, the settings and the report stay.";
    static constexpr const char* START_AGAIN_FAILED =
        "could not start again: the old progress could not be kept aside, so nothing changed.";

    // Builds itself when first added to the stage.
    GrownUpsView();

    // Every control shows the settings as they are.
    void updateView();

    // The report; nullptr until first shown.
    ProgressReportView* report() { return _report.isBuilt() ? &_report.get() : nullptr; }

private:
    // One row: a caption on the left and the controls that `controls` puts on its right part,
    // given the part's left edge, width and the row's top and height; without a caption the
    // controls take the whole row. The caption's label goes to `captionLabel` when given.
    using RowControls = std::function<void(float left, float width, float top, float height)>;

    void build();
    float addRow(const std::string& caption, float top, RowControls controls,
                 engine::Label** captionLabel = nullptr);
    engine::Button* addButton(const std::string& name, float x, float y, float width, float height,
                              std::function<void()> action);
    void addSoundRows(float& top);
    void addPlayRows(float& top);
    void addLimitRow(float& top);
    void addEndRow(float& top);
    // Returns where the rows below it start.
    float addKeptLine(float top);
    void showSelected(engine::Button* button, bool selected, const std::string& label);
    void confirmStartAgain();
    void startAgain(bool yes);
    // The children's page over the corner, built on first use and kept.
    void showChildren();
    std::unique_ptr<ChildrenView> makeChildrenView();
    void showReport();
    void close();

    struct Control {
        engine::Button* button;
        engine::Handle tap;
    };
    std::vector<Control> _controls;
    engine::Button *_soundEffects = nullptr, *_musicVolume = nullptr, *_effectsVolume = nullptr;
    engine::Button *_standard = nullptr, *_relaxed = nullptr, *_unhurried = nullptr;
    engine::Button *_showAnswer = nullptr, *_clearKeys = nullptr, *_dailyLimit = nullptr;
    engine::Button* _reopen = nullptr;
    engine::Label* _playedToday = nullptr;
    float _limitWidth = 0;
    engine::DisplayObject* _alert = nullptr;
    std::vector<engine::Handle> _alertTaps;
    KeptScreen<ChildrenView> _children{[this] { return makeChildrenView(); }};
    KeptScreen<ProgressReportView> _report;
    engine::Handle _back, _settingsUpdate, _childrenBack;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
