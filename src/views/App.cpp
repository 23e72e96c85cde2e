/*
 * Runs the application's root: it prepares fonts and theme on construction, then initialise() puts
 * up the background, home screen, menu button and break-time bubble once there is a stage. Events
 * from the home screen lead to the menu, the daily challenge or a game, and both ways into a game
 * go through homeHandler(). The menu and the daily challenge view come from factory methods that
 * also attach their listeners. Changing the player swaps the home screen for a new one and
 * discards the menu, so _homeScreen must be read afresh rather than kept.
 */
#include "views/App.h"

#include <algorithm>

#include "GameContext.h"
#include "engine/animation/LocalClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Services.h"
#include "engine/text/BitmapFontLoader.h"
#include "engine/text/FontGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/AppModel.h"
#include "models/GameTable.h"
#include "models/PlayerRoster.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "utils/Analytics.h"
#include "utils/AssetLoader.h"
#include "utils/AssetRoot.h"
#include "utils/CustomTools.h"
#include "utils/SoundManager.h"
#include "views/BreakTimeBubble.h"
#include "views/HomeScreen.h"
#include "views/gameView/GameLauncher.h"
#include "views/menu/MenuView.h"

namespace {
// One row of the font table: where to store the registered name, and what to generate the font
// from.
struct PackagedFont {
    std::string* handle;
    const char* file;
    const char* weight;  // added to the family name where the file's family lacks it
    float size;
    bool bold;
};

std::string fontPath(const char* file) { return AssetRoot::folder() + "/fonts/" + file; }

// Two bitmap fonts under one name would replace each other, so each handle names its weight.
std::string handleName(const std::string& family, const std::string& weight) {
    // A family "Open Sans" with weight "Bold" gives "Open Sans Bold"; a family already ending in
    // its weight is left alone, so the word is not doubled.
    if (weight.empty() || family.ends_with(weight)) return family;
    return family + " " + weight;
}
}  // namespace

// buildFonts() has to come before the theme is installed, as it fills in the font name the theme
// is given. Nothing here may use the stage; that waits for initialise().
App::App(engine::NativeStage& nativeStage)
    : _exitFlow(
          nativeStage, [this] { pauseApp(); }, [this] { resumeApp(); }),
      _menu([this] { return makeMenu(); }) {
    setName("App");
    Analytics::init();
    reportDevice();
    buildFonts();
    engine::Theme::install(engine::Theme::stock(myriadPro));
}

App::~App() = default;

// Both services are optional, and without either one nothing is reported.
void App::reportDevice() {
    engine::Analytics* analytics = engine::services().analytics;
    engine::Device* device = engine::services().device;
    if (!analytics || !device) return;
    analytics->info("DEVICE INFORMATION :-");
    analytics->info("os: " + device->osDescription());
    analytics->info("manufacturer: " + device->makerDescription());
    analytics->info("version" + device->runtimeVersion());
}

void App::buildFonts() {
    // This font is loaded at once from its descriptor; the ones in the table below are generated
    // from font files and put in place by initialise().
    engine::BitmapFontLoader::load(fontPath(ROBOTO_FONT_DESCRIPTOR), *engine::services().textures);
    const PackagedFont fonts[] = {
        {&myriadPro, "OpenSans-Regular.ttf", "", 100, false},
        {&myriadProSemi, "OpenSans-Semibold.ttf", "Semibold", 100, true},
        {&myriadProBold, "OpenSans-Bold.ttf", "Bold", 100, true},
        {&robotoBold, "Roboto-Bold.ttf", "Bold", 80, true},
    };
    std::vector<engine::FontGenerationOptions> generated;
    for (const PackagedFont& font : fonts) {
        std::string path = fontPath(font.file);
        *font.handle = handleName(engine::FontGenerator::familyName(path), font.weight);
        // The options carry the same name that was just stored in the handle, so text formatted
        // with the handle finds this font.
        engine::FontGenerationOptions options;
        options.name = *font.handle;
        options.fontPath = path;
        options.size = font.size;
        options.characters = FONT_CHARACTERS;
        options.horizontalMargin = FONT_MARGIN;
        options.bold = font.bold;
        generated.push_back(std::move(options));
    }
    // Their glyphs are drawn while the pictures load; the fonts are in place before any text.
    _installFonts = engine::FontGenerator::generateLater(std::move(generated));
}

// Needs the stage and the assets, and runs once. The order matters: fonts before any text,
// background before what lies on it, home screen before the menu button that lines up with its
// logo.
void App::initialise() {
    // Empties the member before the call, so whatever the installer holds is released when this
    // statement ends. A second call would find nothing to run.
    std::exchange(_installFonts, nullptr)(*engine::services().textures);
    engine::PopUpManager::setOverlayFactory([] {
        auto overlay = std::make_unique<engine::Quad>(1, 1, 0x000000);
        overlay->setAlpha(MODAL_OVERLAY_ALPHA);
        return overlay;
    });
    AssetLoader::getInstance();
    AppModel::getInstance();
    UserModel::getInstance();
    SoundManager::getInstance();
    engine::Stage& onStage = *stage();
    // The stage's colour fills the bars beside the picture in a window of another shape.
    onStage.setColor(BACKGROUND_COLOR);
    // Added first so that it lies beneath all later children.
    addChild(std::make_unique<engine::Quad>(onStage.stageWidth(), onStage.stageHeight(),
                                            BACKGROUND_COLOR));
    addHomeScreen();
    addMenuButton();
    addBreakTime();
    SoundManager::getInstance().playSoundByIdInLoop("MenuLoop");
    // With a single player there is nothing to choose, and the home screen is left in view.
    if (PlayerRoster::getInstance().players().size() > 1) showWhoIsPlaying();
}

void App::addHomeScreen() {
    _homeScreen = addChild(std::make_unique<HomeScreen>(AppModel::getInstance().subjects()));
    listenToHomeScreen();
}

// Called for the first home screen and again for each replacement, since listeners belong to one
// screen object. Assigning the handles drops those of the screen before.
void App::listenToHomeScreen() {
    // Remembers whose record this screen was built for; onMenuHide() compares it to notice that
    // the player changed.
    _homeRecord = UserDataModel::getInstance().recordName();
    _homeClick = _homeScreen->addEventListener(AppEvent::HOME_CLICK, [this](engine::Event& event) {
        if (const auto* subject = event.dataAs<const SubjectVO*>()) homeHandler(**subject);
    });
    _dailyChallengeClick = _homeScreen->addEventListener(AppEvent::DAILY_CHALLENGE_CLICK,
                                                         [this](engine::Event&) { dcHandler(); });
    _cogsClick =
        _homeScreen->addEventListener(HomeScreen::COGS_CLICK, [this](engine::Event& event) {
            // The event may carry the name of where the menu was asked for; without one the menu
            // opens plainly.
            const auto* from = event.dataAs<std::string>();
            openMenu(from ? *from : std::string());
        });
}

void App::addBreakTime() { _breakTime = addChild(std::make_unique<BreakTimeBubble>()); }

// Refreshes the bubble as well as asking, so the answer is current at the moment of the tap.
// Before the bubble exists the tiles count as open.
bool App::tilesClosed() { return _breakTime != nullptr && _breakTime->refresh(); }

void App::addMenuButton() {
    float width = MENU_BUTTON_WIDTH * stage()->stageWidth();
    auto button = std::make_unique<engine::Button>();
    button->clearStyleProvider();
    button->setName("menuButton");
    const engine::Texture* picture = AssetLoader::getInstance().assets().getTexture(MENU_TEXTURE);
    button->setUpSkin(std::make_unique<engine::Image>(picture));
    // Keeps the picture's proportions: 80 wide with a 200 by 100 picture gives 40 high. Without a
    // usable picture the button is square, which also avoids dividing by zero.
    float height =
        picture && picture->width() > 0 ? width * picture->height() / picture->width() : width;
    button->setWidth(width);
    button->setHeight(height);
    // A tenth of a phone's width is small for a finger: the touch area reaches a little beyond.
    button->setTouchMargin(std::max(0.0f, (MINIMUM_TOUCH - std::min(width, height)) / 2));
    // At the top right, its bottom level with the logo's, as far from the edge as the logo.
    engine::Image* logo = _homeScreen->logo();
    // Without a logo the button sits flush in the top right corner.
    float margin = logo ? logo->x() : 0;
    float logoBottom = logo ? logo->y() + logo->height() : height;
    // On a stage 1000 wide, with a logo at x 20 and y 10 that is 60 high, an 80 by 40 button goes
    // to x 900 and y 30, so both end at 70.
    button->setPosition(stage()->stageWidth() - margin - width, logoBottom - height);
    _menuButton = addChild(std::move(button));
    _menuTap = _menuButton->addEventListener(engine::kEventTriggered,
                                             [this](engine::Event&) { openMenu(); });
}

// Looks without building: null until the menu has first been opened, and again after it was
// discarded.
MenuView* App::menuView() { return _menu.isBuilt() ? &_menu.get() : nullptr; }

// Runs anew after each discard, so every menu gets its own listener and _menuWhoIsPlaying follows
// the latest one.
std::unique_ptr<MenuView> App::makeMenu() {
    auto menu = std::make_unique<MenuView>([this] { onMenuHide(); });
    _menuWhoIsPlaying = menu->addEventListener(MenuView::WHO_IS_PLAYING_CLICK,
                                               [this](engine::Event&) { showWhoIsPlaying(); });
    return menu;
}

void App::showWhoIsPlaying() {
    // Nothing animates unseen under the picker.
    _homeScreen->setHintBlinkHeld(true);
    // Takes the place of a picker that is still up, so there is one at a time.
    _whoIsPlaying.replace(*this, std::make_unique<WhoIsPlayingView>());
    _whoIsPlaying.listen(WhoIsPlayingView::CHILD_CHOSEN, [this](engine::Event& event) {
        if (const int* index = event.dataAs<int>()) playAs(*index);
    });
}

// The choice comes first because the new home screen and its record name are read straight after
// it. The picker goes last and covers the exchange until then.
void App::playAs(int index) {
    PlayerRoster::getInstance().choose(index);
    showHomeOfPlayer();
    _whoIsPlaying.clear();
}

void App::showHomeOfPlayer() {
    // The index is read before the removal and reused, so the new screen lands above the
    // background and below the menu button, bubble and picker.
    const int at = getChildIndex(_homeScreen);
    // Destruction is deferred, as the old screen may still be in the middle of an event that led
    // here.
    engine::disposeLater(removeChild(_homeScreen));
    _homeScreen = addChildAt(std::make_unique<HomeScreen>(AppModel::getInstance().subjects()), at);
    listenToHomeScreen();
    // The menu was made for the previous player; the next opening builds a new one.
    _menu.discard();
}

void App::openMenu(const std::string& from) {
    MenuView& menu = _menu.showOn(*this);
    // The same menu object is reused between openings, so it is made visible explicitly and its
    // player entry brought up to date each time.
    menu.setVisible(true);
    menu.updateWhoIsPlaying();
    // Held while the menu covers the home screen; onMenuHide() lets it go again.
    _homeScreen->setHintBlinkHeld(true);
    if (from == MenuView::COGS_CLICK) menu.showPindoDressingEditor(MenuView::COGS_CLICK);
    SoundManager::getInstance().playSoundOnceById("NextButton");
}

void App::onMenuHide() {
    // The child playing was removed in the grown-ups' corner: another one plays now.
    if (_homeRecord != UserDataModel::getInstance().recordName()) showHomeOfPlayer();
    // Called for its refresh; the answer is not needed here.
    tilesClosed();
    // By now this may be a new home screen rather than the one openMenu() held, so the member is
    // read again. The updates below bring in what was changed while the menu was open.
    _homeScreen->setHintBlinkHeld(false);
    _homeScreen->updatePindoCharacter();
    _homeScreen->updateCoin();
    _homeScreen->layoutPindo();
}

// The closed check comes before the pop-up, and homeHandler() repeats it at the start, so tiles
// that close while the pop-up is open still stop the game.
void App::dcHandler() {
    if (tilesClosed()) return;
    _dailyChallenge.showAsPopUp(true, true);
}

std::unique_ptr<DailyChallengeView> App::makeDailyChallengeView() {
    auto view = std::make_unique<DailyChallengeView>();
    _dailyChallengeStart = view->addEventListener(
        AppEvent::DAILY_CHALLENGE_START, [this](engine::Event&) { dailyChallengeStartHandler(); });
    // The back button: the pop-up leaves the pop-up layer and is kept for the next showing.
    _dailyChallengeClose = view->addEventListener(
        DailyChallengeView::BACK_CLICK, [this](engine::Event&) { _dailyChallenge.hide(); });
    return view;
}

void App::dailyChallengeStartHandler() {
    // The pop-up is hidden before the launch so that it does not stay above the game.
    _dailyChallenge.hide();
    startDailyChallenge();
}

// Handed to the exit flow together with resumeApp(). Sounds and the context's clock stop as a
// pair, and whatever is paused here must be resumed there.
void App::pauseApp() {
    SoundManager::getInstance().pauseAllSound();
    GameContext::current().clock().pause();
}

void App::resumeApp() {
    SoundManager::getInstance().resumeAllSound();
    GameContext::current().clock().resume();
    // Comes after the clock is running again, so the reload does not take place in paused time.
    CustomTools::reloadCurrentGameInprogress();
}

void App::quitApp() { _exitFlow.quitApp(); }

void App::homeHandler(const SubjectVO& subject) {
    // Checked before anything else, so a tap on closed tiles is neither counted nor stops the menu
    // music.
    if (tilesClosed()) return;
    Analytics::send("HomeMenuSelected", {{"subject", subject.id}});
    SoundManager::getInstance().stopSoundloop();
    const GameTable::Row* game = GameTable::forSubject(subject.id);
    if (game == nullptr) return;
    // The hook holds checked references instead of this or bare pointers: the home screen can be
    // replaced before the hook runs, and a reference whose target is gone is skipped.
    GameLauncher::Hooks hooks{[home = engine::Ref<HomeScreen>(_homeScreen),
                               breakTime = engine::Ref<BreakTimeBubble>(_breakTime)] {
        if (home) home->updateCoin();
        if (breakTime) breakTime->refresh();
    }};
    GameLauncher::getInstance().launchView(game->viewId, this, subject, std::move(hooks));
}

void App::startDailyChallenge() {
    std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
    // The shared pointer keeps the challenge alive through the lookup. A subject the model does
    // not know starts nothing.
    if (const SubjectVO* subject = AppModel::getInstance().getSubjectWithID(challenge->subject())) {
        // Takes the same path as a tap on the subject's tile, including the closed check, the
        // analytics event and the end of the menu music.
        homeHandler(*subject);
    }
}
