// The app's menu, over the home screen: the level browser, the power-up shop, the dressing editor,
// the music switch, "who's playing?" when several children play on the device and, behind its
// parent gate, the grown-ups' corner. It builds each of those screens on first use, keeps it, and
// puts it over itself. Closing the menu tells the root view, which brings the home screen up to
// date.
#pragma once

#include <functional>
#include <string>

#include "com/customise/PindoDressingEditor.h"
#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "views/KeptScreen.h"
#include "views/grownUps/GrownUpsView.h"
#include "views/grownUps/ParentGate.h"
#include "views/menu/LevelsMenu.h"
#include "views/menu/PindoShop.h"

namespace engine {
class Button;
class LayoutGroup;
}  // namespace engine

class MenuView : public engine::Sprite {
public:
    static constexpr const char* LEVELS_LABEL = "levels and scores";
    static constexpr const char* SHOP_LABEL = "pindo shop";
    static constexpr const char* MAKEOVER_LABEL = "pindo makeover";
    static constexpr const char* MUSIC_ON_LABEL = "music on";
    static constexpr const char* MUSIC_OFF_LABEL = "music off";
    static constexpr const char* WHO_IS_PLAYING_LABEL = "who's playing?";
    // Raised on the menu, which has closed, when "who's playing?" is tapped.
    static constexpr const char* WHO_IS_PLAYING_CLICK = "WHO_IS_PLAYING_CLICK";
    static constexpr const char* GROWN_UPS_LABEL = "grown-ups";
    // The origin that closes the menu together with the editor.
    static constexpr const char* COGS_CLICK = "COGS_CLICK";

    // `onMenuHide` runs each time the menu closes. Builds itself when first added to the stage.
    explicit MenuView(std::function<void()> onMenuHide);

    // Shows the dressing editor over the menu (built on first use). From "COGS_CLICK" the editor's
    // tick closes the menu too; from anywhere else it uncovers the menu.
    void showPindoDressingEditor(const std::string& from = {});
    // Tells the root view and hides the menu.
    void remove();
    // "who's playing?" shows while more than one child plays on the device.
    void updateWhoIsPlaying();

    // The sub-screens, nullptr until first shown.
    LevelsMenu* levelsMenu() { return _levels.isBuilt() ? &_levels.get() : nullptr; }
    PindoShop* shop() { return _shop.isBuilt() ? &_shop.get() : nullptr; }
    PindoDressingEditor* editor() { return _editor.isBuilt() ? &_editor.get() : nullptr; }
    ParentGate* parentGate() { return _gate.isBuilt() ? &_gate.get() : nullptr; }
    GrownUpsView* grownUps() { return _grownUps.isBuilt() ? &_grownUps.get() : nullptr; }

private:
    void build();
    engine::Button* addEntry(engine::Sprite& list, const std::string& name,
                             const std::string& label, engine::Handle& tap,
                             std::function<void()> action);
    void showLevels();
    void showShop();
    // Sub-screens open one at a time, each over whatever the menu built before it.
    template <class T>
    T& showOnTop(KeptScreen<T>& screen);
    void switchMusic();
    void showGate();
    void showGrownUps();
    void back();

    std::function<void()> _onMenuHide;
    engine::Button* _musicEntry = nullptr;
    engine::Button* _whoIsPlayingEntry = nullptr;
    engine::LayoutGroup* _entries = nullptr;
    KeptScreen<LevelsMenu> _levels;
    KeptScreen<PindoShop> _shop;
    KeptScreen<PindoDressingEditor> _editor;
    KeptScreen<ParentGate> _gate;
    KeptScreen<GrownUpsView> _grownUps;
    engine::Handle _back, _levelsTap, _shopTap, _makeoverTap, _musicTap, _whoIsPlayingTap,
        _editorDone, _grownUpsTap, _playersChanged;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
