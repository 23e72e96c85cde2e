// The menu on a test root: the game scene (fonts, pictures, recorded sound, a player document in
// memory) with the packaged glyph font, and a MenuView that counts how often it was closed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "GameScene.h"
#include "engine/display/Sprite.h"

class MenuView;

class MenuScene : public GameScene {
public:
    MenuScene();

    // Puts the menu on the root, as the root view does on its first opening.
    MenuView& openMenu();
    // The object of that name (visible or not) under `root`, or nullptr.
    static engine::DisplayObject* findIn(engine::DisplayObject& root, const std::string& name);
    // The player document as the store holds it (null when there is none).
    nlohmann::json storedDocument() const;
    // Writes the current frame under the build folder (screenshots/menu/<name>.png) and returns
    // how many different colours it holds (sampled): a blank picture has one or two.
    int shoot(const std::string& name);

    engine::Sprite* root = nullptr;
    MenuView* menu = nullptr;
    int menuHides = 0;
};
