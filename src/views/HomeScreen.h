// The app's main screen, built once and kept: the logo, a two-page scroll area (the dressed
// mascot with the cogs and the "swipe left" hint, then the nine subject tiles), the coin counter
// and the "get 50" offer. It navigates nowhere itself: it raises "home_click" (data: the subject),
// "daily_challenge_click" and "COGS_CLICK" for the root view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"
#include "models/SubjectVO.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollContainer;
class Tween;
}  // namespace engine
class CoinsDisplay;
class FreeCoinsOffer;
class PindoCharacter;

class HomeScreen : public engine::Sprite {
public:
    static constexpr const char* COGS_CLICK = "COGS_CLICK";
    static constexpr const char* SWIPE_HINT = "swipe left";
    static constexpr const char* TILE_NAME_PREFIX = "button_";
    static constexpr const char* LOGO_TEXTURE = "pindo.png";
    static constexpr const char* COGS_TEXTURE = "cogs.png";
    static constexpr double HINT_BLINK_SECONDS = 0.8;
    static constexpr int HINT_BLINK_REPEATS = 200;
    static constexpr int PAGE_COUNT = 2;

    // `subjects` is a copy of the catalogue's list; the screen moves its first record (Mixed_Bag)
    // to index 4 of its own copy. Builds itself the first time it is put on the stage.
    explicit HomeScreen(std::vector<const SubjectVO*> subjects);
    ~HomeScreen() override;

    // Dresses the mascot again from the player document: an empty entry takes its part off.
    void updatePindoCharacter();
    // Counts the coin counter up to the player's coins, with its sound.
    void updateCoin();
    // Places the mascot in the middle of the first page, the hint under it and the cogs at its
    // lower left; needed after a costume change, since a hat changes the mascot's bounds.
    void layoutPindo();
    // Holds the swipe hint's blinking while a full-screen page (the menu) covers the home screen,
    // so that nothing animates unseen and the covered screen costs no frames.
    void setHintBlinkHeld(bool held);

    // The logo, to which the root view aligns its menu button; nullptr until built.
    engine::Image* logo() const { return _logo; }
    PindoCharacter* pindo() const { return _pindo; }
    engine::ScrollContainer* scroller() const { return _scroller; }
    // The subjects in tile order, and the tiles ("button_0" to "button_8").
    const std::vector<const SubjectVO*>& subjects() const { return _subjects; }
    const std::vector<engine::Button*>& tiles() const { return _tiles; }
    // The hint, until the first completed scroll disposes of it.
    engine::Label* swipeHint() const { return _hint; }
    // The "get 50" flow.
    FreeCoinsOffer& freeCoins() const { return *_freeCoins; }

private:
    void build();
    void addLogo();
    void addScroller();
    void addHint();
    void addTiles();
    std::unique_ptr<engine::Button> makeTile(int index);
    void addPindo();
    void addCogs();
    void addGetFifty();
    void addCoins();
    void layoutTiles();
    void layoutBottomRow();
    void startHintBlinking();
    void onScrollComplete();
    void onTileTriggered(int index);

    std::vector<const SubjectVO*> _subjects;
    std::vector<engine::Button*> _tiles;
    engine::Image* _logo = nullptr;
    engine::ScrollContainer* _scroller = nullptr;
    engine::Sprite* _mascotPage = nullptr;
    engine::Sprite* _tilePage = nullptr;
    engine::Label* _hint = nullptr;
    PindoCharacter* _pindo = nullptr;
    engine::Image* _cogs = nullptr;
    engine::Button* _getFifty = nullptr;
    CoinsDisplay* _coins = nullptr;
    std::unique_ptr<FreeCoinsOffer> _freeCoins;
    std::vector<engine::Handle> _tileTaps;
    std::shared_ptr<engine::Tween> _blink;
    engine::Handle _scrollComplete, _hintBlink, _cogsTouch, _getFiftyTap;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
