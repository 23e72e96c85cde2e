#include "views/App.h"

#include "engine/display/Quad.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Services.h"
#include "engine/text/BitmapFontLoader.h"
#include "engine/text/FontGenerator.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Theme.h"
#include "models/AppModel.h"
#include "models/SubjectVO.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "utils/Analytics.h"
#include "utils/AssetLoader.h"
#include "utils/AssetRoot.h"
#include "utils/CustomTools.h"
#include "utils/SoundManager.h"
#include "views/gameView/GameLauncher.h"

std::string App::myriadPro;
std::string App::myriadProSemi;
std::string App::myriadProBold;
std::string App::robotoBold;

namespace {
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
    if (weight.empty() || family.ends_with(weight)) return family;
    return family + " " + weight;
}
}  // namespace

App::App(engine::NativeStage& nativeStage)
    : _exitFlow(
          nativeStage, [this] { pauseApp(); }, [this] { resumeApp(); }) {
    setName("App");
    Analytics::init();
    reportDevice();
    buildFonts();
    engine::Theme::install(engine::Theme::stock(myriadPro));
}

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
    engine::TextureFactory& textures = *engine::services().textures;
    engine::BitmapFontLoader::load(fontPath(ROBOTO_FONT_DESCRIPTOR), textures);
    const PackagedFont fonts[] = {
        {&myriadPro, "OpenSans-Regular.ttf", "", 100, false},
        {&myriadProSemi, "OpenSans-Semibold.ttf", "Semibold", 100, true},
        {&myriadProBold, "OpenSans-Bold.ttf", "Bold", 100, true},
        {&robotoBold, "Roboto-Bold.ttf", "Bold", 80, true},
    };
    for (const PackagedFont& font : fonts) {
        std::string path = fontPath(font.file);
        *font.handle = handleName(engine::FontGenerator::familyName(path), font.weight);
        engine::FontGenerationOptions options;
        options.name = *font.handle;
        options.fontPath = path;
        options.size = font.size;
        options.characters = FONT_CHARACTERS;
        options.horizontalMargin = FONT_MARGIN;
        options.bold = font.bold;
        engine::FontGenerator::generate(options, textures);
    }
}

void App::initialise() {
    engine::PopUpManager::setOverlayFactory([] {
        auto overlay = std::make_unique<engine::Quad>(1, 1, 0x000000);
        overlay->setAlpha(MODAL_OVERLAY_ALPHA);
        return overlay;
    });
    AssetLoader::getInstance();
    AppModel::getInstance();
    UserModel::getInstance();
    SoundManager::getInstance();
}

void App::pauseApp() {
    SoundManager::getInstance().pauseAllSound();
    CustomTools::pauseAllTimeout();
    CustomTools::pauseAllTweenObj();
    CustomTools::pauseAllProgressbarObject();
    CustomTools::pauseGameScoreCounter();
}

void App::resumeApp() {
    SoundManager::getInstance().resumeAllSound();
    CustomTools::resumeAllTimeout();
    CustomTools::resumeAllTweenObj();
    CustomTools::resumeAllProgressbarObject();
    CustomTools::resumeGameScoreCounter();
    CustomTools::reloadCurrentGameInprogress();
}

void App::quitApp() { _exitFlow.quitApp(); }

void App::homeHandler(const SubjectVO& subject) {
    Analytics::send("HomeMenuSelected", {{"subject", subject.id}});
    SoundManager::getInstance().stopSoundloop();
    const GameLauncher::GameEntry* entry = GameLauncher::entryForSubject(subject.id);
    if (entry == nullptr) return;
    if (!GameLauncher::getInstance().launchView(entry->viewId, this, subject, {})) {
        if (engine::Analytics* analytics = engine::services().analytics) {
            analytics->info(std::string("no game screen for ") + entry->viewId + " yet");
        }
    }
}

void App::startDailyChallenge() {
    std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
    if (const SubjectVO* subject = AppModel::getInstance().getSubjectWithID(challenge->subject())) {
        homeHandler(*subject);
    }
}
