/*
 * Builds a running game for one test and takes it apart again. The constructor points the
 * process-wide services at the scene's own sound, store, analytics and device, makes the fonts,
 * then steps the host's virtual time until the asset loader reports completion. The lookups by
 * name share one walk over the visible part of the stage tree. The destructor empties the stage
 * before it withdraws the services.
 */
#include "GameScene.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "engine/text/FontGenerator.h"
#include "engine/text/TextField.h"
#include "engine/ui/PopUpManager.h"
#include "utils/AssetLoader.h"
#include "utils/AssetRoot.h"
#include "utils/SoundManager.h"
#include "views/App.h"

namespace {

// Adds a parent before its children and takes children by index. A hidden object ends the walk
// there, so a visible child of a hidden parent is not found; alpha plays no part.
void collect(engine::DisplayObject& object, const std::string& name,
             std::vector<engine::DisplayObject*>& found) {
    if (!object.visible()) return;
    if (object.name() == name) found.push_back(&object);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i)
            collect(*sprite->getChildAt(i), name, found);
    }
}

// The game's four fonts from the packaged files, as the root view makes them at start; the
// handles name them after themselves.
void makeGameFonts() {
    const struct {
        // A reference to the App string itself, so the assignment in the loop below changes what
        // the game's views read as the font name.
        std::string& handle;
        const char* name;
        const char* file;
        float size;
        bool bold;
    } fonts[] = {{App::myriadPro, "myriadPro", "OpenSans-Regular.ttf", 100, false},
                 {App::myriadProSemi, "myriadProSemi", "OpenSans-Semibold.ttf", 100, true},
                 {App::myriadProBold, "myriadProBold", "OpenSans-Bold.ttf", 100, true},
                 {App::robotoBold, "robotoBold", "Roboto-Bold.ttf", 80, true}};
    for (const auto& font : fonts) {
        font.handle = font.name;
        engine::FontGenerationOptions options;
        options.name = font.name;
        options.fontPath = AssetRoot::folder() + "/fonts/" + font.file;
        options.size = font.size;
        options.characters = App::FONT_CHARACTERS;
        options.horizontalMargin = App::FONT_MARGIN;
        options.bold = font.bold;
        // Dereferences the texture service, which must therefore be installed before this runs.
        engine::FontGenerator::generate(options, *engine::services().textures);
    }
}

}  // namespace

GameScene::GameScene() {
    engine::Services& s = engine::services();
    s.sound = &sound;
    s.store = &store;
    s.analytics = &analytics;
    s.device = &device;
    // As the root view dims the screen behind every modal pop-up.
    engine::PopUpManager::setOverlayFactory([] {
        auto overlay = std::make_unique<engine::Quad>(1, 1, 0x000000);
        overlay->setAlpha(0.5f);
        return overlay;
    });
    makeGameFonts();
    AssetLoader& loader = AssetLoader::getInstance();
    bool loaded = false;
    // Listens before loading starts, so that a completion raised inside loadAssets() itself is not
    // missed.
    engine::Handle complete =
        loader.addEventListener("complete", [&](engine::Event&) { loaded = true; });
    loader.loadAssets();
    // Gives up after 600 frames of 1000/60 ms, which is 10 seconds of virtual time, so a load that
    // never completes cannot hang the test.
    for (int frame = 0; frame < 600 && !loaded; ++frame) host.advance(1000.0 / 60);
}

GameScene::~GameScene() {
    // What is on the stage may still hold sounds: it goes while the sound service lives.
    engine::PopUpManager::removeAllPopUps();
    stage().removeChildren();
    engine::disposePending();
    SoundManager::getInstance().stopCounterSound();
    engine::PopUpManager::setOverlayFactory({});
    engine::Services& s = engine::services();
    // Each service is cleared only if it is still this scene's; one installed since by other code
    // stays. The members die after this body, so a pointer left behind would dangle.
    if (s.sound == &sound) s.sound = nullptr;
    if (s.store == &store) s.store = nullptr;
    if (s.analytics == &analytics) s.analytics = nullptr;
    if (s.device == &device) s.device = nullptr;
}

std::string GameScene::textOf(const std::string& name) {
    for (engine::DisplayObject* object : shownNamed(name)) {
        // Objects of that name that are not text fields are passed over. A field with empty text
        // gives the same result as no field.
        if (auto* field = dynamic_cast<engine::TextField*>(object)) return field->text();
    }
    return {};
}

int GameScene::countNamed(const std::string& name) {
    return static_cast<int>(shownNamed(name).size());
}

// The pointers are borrowed from the stage tree, so they must not be used after their objects are
// removed.
std::vector<engine::DisplayObject*> GameScene::shownNamed(const std::string& name) {
    std::vector<engine::DisplayObject*> found;
    collect(stage(), name, found);
    return found;
}

std::vector<std::string> GameScene::takeSounds() {
    std::vector<std::string> ids;
    for (const auto& play : sound.takePlays()) ids.push_back(play.id);
    return ids;
}

const std::string& GameScene::boldFont() const { return App::myriadProBold; }
