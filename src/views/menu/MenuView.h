// The app's menu, over the home screen: the level browser, the power-up shop, the dressing editor
// and the music switch. It builds each of those screens on first use, keeps it, and puts it over
// itself. Closing the menu tells the root view, which brings the home screen up to date.
#pragma once

#include <functional>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
}
class LevelsMenu;
class PindoDressingEditor;
class PindoShop;

class MenuView : public engine::Sprite {
public:
    static constexpr const char* LEVELS_LABEL = "levels and scores";
    static constexpr const char* SHOP_LABEL = "pindo shop";
    static constexpr const char* MAKEOVER_LABEL = "pindo makeover";
    static constexpr const char* MUSIC_ON_LABEL = "music on";
    static constexpr const char* MUSIC_OFF_LABEL = "music off";
    // The origin that closes the menu together with the editor.
    static constexpr const char* COGS_CLICK = "COGS_CLICK";

    // `onMenuHide` runs each time the menu closes. Builds itself when first added to the stage.
    explicit MenuView(std::function<void()> onMenuHide);

    // Shows the dressing editor over the menu (built on first use). From "COGS_CLICK" the editor's
    // tick closes the menu too; from anywhere else it uncovers the menu.
    void showPindoDressingEditor(const std::string& from = {});
    // Tells the root view and hides the menu.
    void remove();

    LevelsMenu* levelsMenu() const { return _levels; }
    PindoShop* shop() const { return _shop; }
    PindoDressingEditor* editor() const { return _editor; }

private:
    void build();
    engine::Button* addEntry(engine::Sprite& list, const std::string& name,
                             const std::string& label, engine::Handle& tap,
                             std::function<void()> action);
    void showLevels();
    void showShop();
    // Sub-screens open one at a time, each over whatever the menu built before it.
    void showOnTop(engine::DisplayObject& screen);
    void switchMusic();
    void back();

    std::function<void()> _onMenuHide;
    engine::Button* _musicEntry = nullptr;
    LevelsMenu* _levels = nullptr;
    PindoShop* _shop = nullptr;
    PindoDressingEditor* _editor = nullptr;
    engine::Handle _added, _back, _levelsTap, _shopTap, _makeoverTap, _musicTap;
};
