// The pop-up of the daily challenge tile: today's challenge, its prize, the time left until
// midnight and a "start" button ("completed", without a background, once it is done). Built
// afresh each time it is put on the stage; the time line and the button's lock state follow the
// daily challenge service while it shows, the challenge and its prize stay those of the building.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class DailyChallengeVO;

class DailyChallengeView : public engine::Sprite {
public:
    static constexpr const char* TITLE = "daily challenge";
    static constexpr const char* TIME_PREFIX = "time left: ";
    static constexpr const char* START = "start";
    static constexpr const char* COMPLETED = "completed";
    static constexpr double REFRESH_MS = 1000;
    // Raised when the back button is tapped; the owner takes the pop-up off the pop-up layer.
    static constexpr const char* BACK_CLICK = "dcBackClick";

    // Raises "daily_challenge_start" when "start" is tapped on an unlocked challenge.
    DailyChallengeView();

    const std::string& buttonLabel() const;
    // The challenge as it was when the pop-up was last built.
    const std::shared_ptr<DailyChallengeVO>& challenge() const { return _challenge; }

private:
    void build();
    void leaveStage();
    void addBackButton();
    void addTitle(float width);
    void addTime(float width);
    void addPrize(float width);
    void addDescription(float width);
    void addStartButton(float width);
    // Stacks the parts under one another on a panel fitted to them.
    void stack(float width);
    void refreshTime();
    void applyLockState();
    void onStart();

    std::shared_ptr<DailyChallengeVO> _challenge;
    engine::Sprite* _content = nullptr;
    engine::Label* _time = nullptr;
    engine::Button* _start = nullptr;
    engine::Handle _added, _removed, _refresh, _locked, _backTap, _startTap;
};
