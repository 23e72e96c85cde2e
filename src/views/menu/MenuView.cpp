/*
 * Lists the menu's entries and opens the screen behind each one over the menu. addEntry() makes a
 * button and ties its tap to an action; the show methods pass their screen to showOnTop(), which
 * has it built or reused and makes it visible, and then bring its contents up to date where
 * needed. The parent gate stands between its entry and showGrownUps(). Closing the menu goes
 * through remove(), whether it starts from the back button, the player entry or the editor.
 */
#include "views/menu/MenuView.h"

#include "com/customise/PindoDressingEditor.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiEvents.h"
#include "models/AppModel.h"
#include "models/PlayerRoster.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/grownUps/ChildrenSection.h"
#include "views/menu/LevelsMenu.h"
#include "views/menu/MenuLayout.h"
#include "views/menu/PindoShop.h"

namespace {
constexpr float kEntrySize = 13;
constexpr float kEntryHeight = 0.1f;    // of the stage height
constexpr float kEntryGap = 0.006f;     // of the stage height
constexpr float kEntryPadding = 0.06f;  // of the stage width
}  // namespace

// The level browser and the parent gate take constructor arguments, so each gets a factory. It
// runs when the screen is first built, so the subjects are read then and not here.
MenuView::MenuView(std::function<void()> onMenuHide)
    : _onMenuHide(std::move(onMenuHide)),
      _levels([] { return std::make_unique<LevelsMenu>(AppModel::getInstance().subjects()); }),
      _gate([this] { return std::make_unique<ParentGate>([this] { showGrownUps(); }, nullptr); }) {
    setName("menuView");
}

void MenuView::build() {
    const engine::Stage& stage = *this->stage();
    const float width = stage.stageWidth();
    _back = MenuLayout::addHeader(*this, "menu", "menu", [this] { back(); });

    auto list = std::make_unique<engine::LayoutGroup>(
        engine::Layout::vertical(stage.stageHeight() * kEntryGap));
    list->setName("menuEntries");
    list->setY(MenuLayout::contentTop(width));
    _entries = addChild(std::move(list));
    engine::LayoutGroup& entries = *_entries;
    addEntry(entries, "menuLevels", LEVELS_LABEL, _levelsTap, [this] { showLevels(); });
    addEntry(entries, "menuShop", SHOP_LABEL, _shopTap, [this] { showShop(); });
    addEntry(entries, "menuMakeover", MAKEOVER_LABEL, _makeoverTap,
             [this] { showPindoDressingEditor(); });
    // The label chosen here is also the switch's state, which switchMusic() reads back.
    const bool music = UserDataModel::getInstance().getPindoMusic();
    _musicEntry = addEntry(entries, "menuMusic", music ? MUSIC_ON_LABEL : MUSIC_OFF_LABEL,
                           _musicTap, [this] { switchMusic(); });
    _whoIsPlayingEntry =
        addEntry(entries, "menuWhoIsPlaying", WHO_IS_PLAYING_LABEL, _whoIsPlayingTap, [this] {
            // Closed before the event goes out, so its listeners find the menu hidden and the root
            // view already told.
            remove();
            dispatchEventWith(WHO_IS_PLAYING_CLICK);
        });
    addEntry(entries, "menuGrownUps", GROWN_UPS_LABEL, _grownUpsTap, [this] { showGate(); });
    // Waits until the last entry is in, since it arranges the whole list.
    updateWhoIsPlaying();
    _playersChanged = addEventListener(ChildrenSection::PLAYERS_CHANGED,
                                       [this](engine::Event&) { updateWhoIsPlaying(); });
}

void MenuView::updateWhoIsPlaying() {
    // Null until build() has run, which makes its own call once the entry exists.
    if (!_whoIsPlayingEntry) return;
    _whoIsPlayingEntry->setVisible(PlayerRoster::getInstance().players().size() > 1);
    _entries->arrange();
}

// `tap` is a handle kept by the menu; the listener lives as long as it does, so each entry needs a
// handle of its own.
engine::Button* MenuView::addEntry(engine::Sprite& list, const std::string& name,
                                   const std::string& label, engine::Handle& tap,
                                   std::function<void()> action) {
    const engine::Stage& stage = *this->stage();
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto entry = ViewHelper::getPreFormattedButton(
        Fonts::myriadProBold, kEntrySize * f, 0, label, 0xFFFFFF, MenuLayout::BAND_COLOR, 1,
        stage.stageWidth(), stage.stageHeight() * kEntryHeight, "left");
    entry->setDownSkin(std::make_unique<engine::Quad>(
        1, 1, ViewHelper::getDarkerColor(MenuLayout::BAND_COLOR, 0.7)));
    entry->setContentAlign(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    entry->setPadding(stage.stageWidth() * kEntryPadding);
    entry->setName(name);
    engine::Button* added = list.addChild(std::move(entry));
    tap = added->addEventListener(engine::kEventTriggered,
                                  [action = std::move(action)](engine::Event&) {
                                      // The action runs before the sound, so the sound is still
                                      // played after an action that closes the menu or stops the
                                      // music loop.
                                      action();
                                      SoundManager::getInstance().playSoundOnceById("NextButton");
                                  });
    return added;
}

void MenuView::showLevels() {
    // Read before showOnTop(), which builds the screen and would make the answer true in any case.
    // A browser just built is already filled; a kept one may be out of date.
    const bool built = _levels.isBuilt();
    LevelsMenu& levels = showOnTop(_levels);
    if (built) levels.updateView();
}

void MenuView::showShop() {
    PindoShop& shop = showOnTop(_shop);
    shop.updateCoins();
    shop.updateBonusView();
}

void MenuView::showPindoDressingEditor(const std::string& from) {
    const bool built = _editor.isBuilt();
    PindoDressingEditor& editor = showOnTop(_editor);
    // Only an editor kept from an earlier visit is shown and given the current coins again.
    if (built) {
        editor.show();
        editor.updateCoin();
    }
    // The editor is kept, so one listener, added on the first visit, serves the later ones too. It
    // looks at the parent view when the tick comes, not when it is added.
    if (!built) {
        _editorDone = editor.addEventListener(PindoDressingEditor::DONE, [this](engine::Event&) {
            if (_editor.get().parentView() == this) remove();
        });
    }
    // Set on each visit; otherwise an earlier visit from COGS_CLICK would make the tick close the
    // menu after an ordinary one.
    editor.setParentView(from == COGS_CLICK ? this : nullptr);
    SoundManager::getInstance().playSoundByIdInLoop("CostumeShopLoop");
}

template <class T>
T& MenuView::showOnTop(KeptScreen<T>& screen) {
    T& shown = screen.showOn(*this);
    // Kept screens such as the shop close by hiding themselves, so a reused one has to be made
    // visible again.
    shown.setVisible(true);
    return shown;
}

void MenuView::switchMusic() {
    UserDataModel& data = UserDataModel::getInstance();
    if (_musicEntry->label() == MUSIC_ON_LABEL) {
        data.setPindoMusic(false);
        SoundManager::getInstance().stopSoundloop();
        SettingsManager::getInstance().musicOff();
        _musicEntry->setLabel(MUSIC_OFF_LABEL);
    } else {
        data.setPindoMusic(true);
        SoundManager::getInstance().playSoundByIdInLoop("MenuLoop");
        _musicEntry->setLabel(MUSIC_ON_LABEL);
    }
}

void MenuView::showGate() { showOnTop(_gate).open(); }

void MenuView::showGrownUps() { showOnTop(_grownUps).updateView(); }

void MenuView::back() {
    SoundManager::getInstance().playSoundOnceById("BackButton");
    remove();
}

void MenuView::remove() {
    // Runs while the menu is still visible, and an empty callback is skipped. The menu is only
    // hidden, so its entries and the screens built so far stay for the next time.
    if (_onMenuHide) _onMenuHide();
    setVisible(false);
}
