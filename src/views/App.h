// The root view: installs the fonts, builds the screen once the pictures are in, and owns the
// app-wide pause, resume and quit.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "views/ExitConfirmationFlow.h"

namespace engine {
class NativeStage;
}

class SubjectVO;

class App : public engine::Sprite {
public:
    // The family names of the four packaged vector fonts, each the name of the bitmap font made
    // from it; every screen's text formats name one of them. Set while the root view is built.
    static std::string myriadPro;
    static std::string myriadProSemi;
    static std::string myriadProBold;
    static std::string robotoBold;

    // The 80 characters of the four generated fonts; no other character has a glyph in them.
    static constexpr const char* FONT_CHARACTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/,.-_!?1234567890Â£$:% ";
    static constexpr int FONT_MARGIN = -3;
    static constexpr const char* ROBOTO_FONT_DESCRIPTOR = "RobotoFont.fnt";
    static constexpr float MODAL_OVERLAY_ALPHA = 0.5f;

    // Starts the analytics service, reports the device, installs the theme and builds the fonts.
    explicit App(engine::NativeStage& nativeStage);

    // Called once after the pictures have loaded; builds the screen.
    void initialise();
    // Sound first, then every timeout, tween, progress bar and the score counter.
    void pauseApp();
    // The same in the same order, then a game whose question was being timed asks a fresh one.
    void resumeApp();
    // Shows the exit confirmation, unless it already shows.
    void quitApp();
    // A subject chosen on the home screen: its game is launched through its intro. A subject
    // without a game screen launches nothing and says so in the remote log.
    void homeHandler(const SubjectVO& subject);
    // Today's challenge is played as an ordinary game of its subject.
    void startDailyChallenge();

    // While it shows, the app stays paused: only its "resume" resumes it.
    bool isExitConfirmationShowing() const { return _exitFlow.isShowing(); }

private:
    void reportDevice();
    void buildFonts();

    ExitConfirmationFlow _exitFlow;
};
