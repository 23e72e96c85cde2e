// The root view: installs the fonts, builds the screen once the pictures are in, and owns the
// app-wide pause, resume and quit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "views/CurrentScreen.h"
#include "views/DailyChallengeView.h"
#include "views/ExitConfirmationFlow.h"
#include "views/KeptScreen.h"
#include "views/WhoIsPlayingView.h"

namespace engine {
class Button;
class NativeStage;
class TextureFactory;
}  // namespace engine
class BreakTimeBubble;
class HomeScreen;
class MenuView;
class SubjectVO;

class App : public engine::Sprite {
public:
    // The four font handles (utils/Fonts.h) under the names the screens use.
    static inline std::string& myriadPro = Fonts::myriadPro;
    static inline std::string& myriadProSemi = Fonts::myriadProSemi;
    static inline std::string& myriadProBold = Fonts::myriadProBold;
    static inline std::string& robotoBold = Fonts::robotoBold;

    // The 80 characters of the four generated fonts; no other character has a glyph in them.
    static constexpr const char* FONT_CHARACTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/,.-_!?1234567890Â£$:% ";
    static constexpr int FONT_MARGIN = -3;
    static constexpr const char* ROBOTO_FONT_DESCRIPTOR = "RobotoFont.fnt";
    static constexpr float MODAL_OVERLAY_ALPHA = 0.5f;
    static constexpr std::uint32_t BACKGROUND_COLOR = GameStyle::SKY;
    static constexpr const char* MENU_TEXTURE = "menu.png";
    // The menu button's width, of the stage's.
    static constexpr float MENU_BUTTON_WIDTH = 0.1f;
    // The smallest touch area, in stage units, that a child's finger finds reliably.
    static constexpr float MINIMUM_TOUCH = GameStyle::MIN_TOUCH;

    // Starts the analytics service, reports the device, installs the theme and builds the fonts.
    explicit App(engine::NativeStage& nativeStage);
    ~App() override;

    // Called once after the pictures have loaded: the background, the home screen, the menu button
    // at the top right and the menu music; over them "who's playing?" when several children
    // play on the device.
    void initialise();
    // Sound first, then the app's clock, which holds every game screen's timers and animations.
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

    // nullptr until initialise().
    HomeScreen* homeScreen() const { return _homeScreen; }
    engine::Button* menuButton() const { return _menuButton; }
    // The daily challenge pop-up, made when its tile is first tapped.
    KeptScreen<DailyChallengeView>& dailyChallengeView() { return _dailyChallenge; }
    // The menu; nullptr until it was first opened.
    MenuView* menuView();
    // "Who's playing?" while it shows, else nullptr.
    WhoIsPlayingView* whoIsPlayingView() const { return _whoIsPlaying.get(); }
    // Shows "who's playing?" over everything.
    void showWhoIsPlaying();
    // The mascot's break message of the daily limit; nullptr until initialise().
    BreakTimeBubble* breakTime() const { return _breakTime; }

private:
    void reportDevice();
    void buildFonts();
    void addHomeScreen();
    void listenToHomeScreen();
    std::unique_ptr<MenuView> makeMenu();
    // Child `index` plays from now on: their home screen replaces the last child's, and the
    // menu's screens are built again for them when next opened.
    void playAs(int index);
    void showHomeOfPlayer();
    void addMenuButton();
    void addBreakTime();
    // True, with the break message shown, when today's play has reached the daily limit.
    bool tilesClosed();

    // "daily_challenge_click": shows the daily challenge pop-up, made on first use.
    void dcHandler();
    // "daily_challenge_start": the pop-up goes and today's challenge is played as its subject.
    void dailyChallengeStartHandler();
    std::unique_ptr<DailyChallengeView> makeDailyChallengeView();

    // The menu button, or the cogs ("COGS_CLICK", which opens the dressing editor over it).
    void openMenu(const std::string& from = {});
    // The menu closed: the home screen's mascot and coins catch up with what changed there.
    void onMenuHide();

    ExitConfirmationFlow _exitFlow;
    std::function<void(engine::TextureFactory&)> _installFonts;
    HomeScreen* _homeScreen = nullptr;
    BreakTimeBubble* _breakTime = nullptr;
    // The player document of the child whose home screen it is.
    std::string _homeRecord;
    engine::Button* _menuButton = nullptr;
    KeptScreen<DailyChallengeView> _dailyChallenge{[this] { return makeDailyChallengeView(); }};
    engine::Handle _homeClick, _dailyChallengeClick, _dailyChallengeStart, _dailyChallengeClose;
    KeptScreen<MenuView> _menu;
    engine::Handle _menuTap, _cogsClick, _menuWhoIsPlaying;
    CurrentScreen<WhoIsPlayingView> _whoIsPlaying;
};
