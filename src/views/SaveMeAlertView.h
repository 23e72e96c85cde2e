// The save-me offer over the end screen: "save me ?" with the price of one battery, yes and no,
// and a five-second bar. Raises "saveMeTimeOut" once with "yes", "no" or "time_complete".
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/LocalClock.h"
#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class ProgressBar;

class SaveMeAlertView : public engine::Sprite {
public:
    static constexpr const char* YES = "yes";
    static constexpr const char* NO = "no";
    static constexpr const char* TIME_COMPLETE = "time_complete";
    static constexpr double OFFER_SECONDS = 5;

    // Builds itself when shown.
    SaveMeAlertView(std::uint32_t bgColor, std::string title = {}, float bgAlpha = 1);

    bool isFinished() const { return _finished; }

private:
    void build();
    void addTitle(float width, float top, float f);
    void addPrice(float width, float top, float f);
    float addButtons(float width, float top);
    void addBar(float width, float top);
    void finish(const std::string& result);

    // The offer's bar runs on it: a pop-up is not under the end screen, and the app pauses both.
    engine::LocalClock _clock;
    std::uint32_t _bgColor;
    std::string _title;
    float _bgAlpha;
    bool _finished = false;
    ProgressBar* _bar = nullptr;
    engine::Handle _yes, _no, _complete;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
