/*
 * Puts a menu on the test stage under a sprite named "App" and lets a test inspect it. The menu
 * view is built on first opening and reused after that, while the other methods search the tree,
 * read the saved player document and take screenshots.
 */
#include "MenuScene.h"

#include <filesystem>
#include <memory>

#include "ShotColours.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "engine/text/BitmapFontLoader.h"
#include "models/UserDataModel.h"
#include "views/App.h"
#include "views/menu/MenuView.h"

MenuScene::MenuScene() {
    engine::BitmapFontLoader::load(
        std::string(MATHSAPP_ASSET_DIR) + "/fonts/" + App::ROBOTO_FONT_DESCRIPTOR,
        *engine::services().textures);
    auto app = std::make_unique<engine::Sprite>();
    app->setName("App");
    root = stage().addChild(std::move(app));
}

MenuView& MenuScene::openMenu() {
    // The callback captures this scene to count hides, so the scene must outlive the view.
    if (!menu) menu = root->addChild(std::make_unique<MenuView>([this] { ++menuHides; }));
    menu->setVisible(true);
    return *menu;
}

// Searches depth first and, unlike shownNamed(), also finds hidden objects.
engine::DisplayObject* MenuScene::findIn(engine::DisplayObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&root)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            if (engine::DisplayObject* found = findIn(*sprite->getChildAt(i), name)) return found;
        }
    }
    return nullptr;
}

// The document is JSON held as a string inside a JSON record, hence two parses. A missing or
// malformed record gives null, but malformed inner text gives a discarded value.
nlohmann::json MenuScene::storedDocument() const {
    const std::string* bytes = store.bytesOf(UserDataModel::RECORD_NAME, "");
    if (!bytes) return nullptr;
    nlohmann::json record = nlohmann::json::parse(*bytes, nullptr, false);
    if (!record.is_object() || !record.contains(UserDataModel::PROPERTY_NAME)) return nullptr;
    return nlohmann::json::parse(record[UserDataModel::PROPERTY_NAME].get<std::string>(), nullptr,
                                 false);
}

int MenuScene::shoot(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::path(MATHSAPP_TEST_BINARY_DIR) / "screenshots" / "menu";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / (name + ".png");
    // Zero means that no picture was taken.
    if (!host.shot(file.string())) return 0;
    return ShotColours(file.string()).distinct();
}
