/*
 * Lays out a home screen with two pages in a snapping scroller, the mascot and its cogs on the
 * first and a grid of subject tiles on the second, while the logo, the coin counter and the coin
 * offer stay outside it. build() creates the parts before laying them out, because their places
 * depend on one another: the logo sets the scroller's top, and the scroller's height places the
 * mascot. Tile and cogs taps leave as events dispatched on the screen; the coin offer runs in
 * FreeCoinsOffer, which calls back into updateCoin(). The first completed scroll removes the swipe
 * hint.
 */
#include "views/HomeScreen.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "com/customise/PindoCharacter.h"
#include "controls/CoinsDisplay.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/AppModel.h"
#include "models/UserDataModel.h"
#include "utils/AdView.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/FreeCoinsOffer.h"

namespace {

// Fractions of the stage's width (W) or height (H).
constexpr float kLogoWidth = 0.5f;    // W
constexpr float kBottomRow = 0.09f;   // H
constexpr float kTileGap = 0.02f;     // W
constexpr float kTilePicture = 0.7f;  // of the tile
constexpr float kCogsWidth = 0.15f;   // W
constexpr float kHintGap = 0.01f;     // H
// Base type sizes, times the font scale factor.
constexpr double kTileText = 20;
constexpr double kDayText = 16;
constexpr double kHintText = 12;
constexpr double kGetFiftyText = 14;
constexpr float kCoinsText = 16;

// Index 4 is the second row's middle cell in a grid of three columns, the centre when there are
// nine tiles.
constexpr int kMixedBagIndex = 4;
constexpr int kGridColumns = 3;

double fontScale() { return AssetLoader::getInstance().fontScaleFactor(); }

const engine::Texture* texture(const std::string& name) {
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    return assets.hasTexture(name) ? assets.getTexture(name) : nullptr;
}

// A picture scaled uniformly to `width` wide.
std::unique_ptr<engine::Image> pictureOfWidth(const engine::Texture* picture, float width) {
    auto image = std::make_unique<engine::Image>(picture);
    // A missing or zero-width picture keeps its scale, so the division cannot meet a zero.
    if (picture && picture->width() > 0) image->setScale(width / picture->width());
    return image;
}

// "MON" for a Monday: the catalogue's day name of the device's local date, three letters.
std::string todaysLetters() {
    auto today = engine::LocalDateTime::fromWallMs(engine::services().clock->wallMs());
    std::string letters = AppModel::getInstance().getDCDayName(today.dayOfWeek()).substr(0, 3);
    for (char& letter : letters) letter = static_cast<char>(std::toupper(letter));
    return letters;
}

}  // namespace

HomeScreen::HomeScreen(std::vector<const SubjectVO*> subjects) : _subjects(std::move(subjects)) {
    setName("homeScreen");
    // Moves the first subject to index 4, and the four after it close up: A B C D E F becomes B C
    // D E A F. At least five subjects are needed, so that four remain after the erase and the
    // insert position exists; a shorter list keeps its order.
    if (static_cast<int>(_subjects.size()) > kMixedBagIndex) {
        const SubjectVO* first = _subjects.front();
        _subjects.erase(_subjects.begin());
        _subjects.insert(_subjects.begin() + kMixedBagIndex, first);
    }
    _freeCoins = std::make_unique<FreeCoinsOffer>([this] { updateCoin(); });
}

// Defaulted here because destroying the offer needs the full FreeCoinsOffer type, which is
// included above.
HomeScreen::~HomeScreen() = default;

void HomeScreen::build() {
    // Must come first: the hint, the tiles, the mascot and the cogs are added to the pages it
    // creates.
    addScroller();
    addLogo();
    addHint();
    addTiles();
    addPindo();
    // The costumes go on before layoutPindo(), which measures the body and the hat.
    updatePindoCharacter();
    addCogs();
    // Without an advertising service there is nothing to watch for the coins.
    if (AdView::hasService()) addGetFifty();
    addCoins();
    // Must run before layoutPindo(), which reads the scroller height set here.
    layoutTiles();
    layoutBottomRow();
    updateCoin();
    layoutPindo();
    startHintBlinking();
}

void HomeScreen::addLogo() {
    float W = stage()->stageWidth();
    auto logo = pictureOfWidth(texture(LOGO_TEXTURE), kLogoWidth * W);
    logo->setName("logo");
    logo->setPosition(GameStyle::MARGIN * W, GameStyle::MARGIN * W);
    _logo = addChild(std::move(logo));
}

void HomeScreen::addScroller() {
    float W = stage()->stageWidth(), H = stage()->stageHeight();
    // The full stage size is provisional; layoutTiles() fits the scroller between the logo and the
    // bottom row.
    auto scroller = std::make_unique<engine::ScrollContainer>(W, H);
    scroller->setName("homeScroller");
    scroller->setSnapToPages(true);
    // Two pages of one view each, so that paging snaps from one to the other.
    scroller->content()->setWidth(PAGE_COUNT * W);
    for (engine::Sprite** page : {&_mascotPage, &_tilePage}) {
        auto sprite = std::make_unique<engine::Sprite>();
        *page = scroller->addItem(std::move(sprite));
    }
    _mascotPage->setName("mascotPage");
    _tilePage->setName("tilePage");
    _scroller = addChild(std::move(scroller));
    _scrollComplete = _scroller->addEventListener(engine::kEventScrollComplete,
                                                  [this](engine::Event&) { onScrollComplete(); });
}

void HomeScreen::addHint() {
    auto hint = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kHintText * fontScale(),
                                                 std::nullopt, 0xFFFFFF, "center");
    hint->setText(SWIPE_HINT);
    hint->setName("swipeHint");
    hint->setTouchable(false);
    _hint = _mascotPage->addChild(std::move(hint));
}

void HomeScreen::addTiles() {
    for (int index = 0; index < static_cast<int>(_subjects.size()); ++index) {
        engine::Button* tile = _tilePage->addChild(makeTile(index));
        _tiles.push_back(tile);
        // The listener keeps the index, not the subject, and onTileTriggered() looks it up in
        // _subjects. That list must therefore keep its order once the tiles are made.
        _tileTaps.push_back(tile->addEventListener(
            engine::kEventTriggered, [this, index](engine::Event&) { onTileTriggered(index); }));
    }
}

std::unique_ptr<engine::Button> HomeScreen::makeTile(int index) {
    const SubjectVO& subject = *_subjects[index];
    bool daily = subject.id == SubjectVO::SUB_DAILY_CHALLENGE;
    const engine::Texture* picture = daily ? nullptr : texture(subject.icon);
    // A tile shows its picture, or text in its place: the daily challenge gets the day's letters,
    // and a subject whose picture is not in the store gets its icon name.
    std::string text = picture ? "" : (daily ? todaysLetters() : subject.icon);
    double size = (daily ? kDayText : kTileText) * fontScale();
    auto tile = ViewHelper::getPreFormattedButton(Fonts::myriadProBold, size, 0, text, 0xFFFFFF,
                                                  subject.color);
    tile->setName(TILE_NAME_PREFIX + std::to_string(index));
    if (picture) tile->setIcon(std::make_unique<engine::Image>(picture));
    return tile;
}

void HomeScreen::addPindo() { _pindo = _mascotPage->addChild(std::make_unique<PindoCharacter>()); }

void HomeScreen::addCogs() {
    float W = stage()->stageWidth();
    const engine::Texture* picture = texture(COGS_TEXTURE);
    float width = kCogsWidth * W;
    if (picture && picture->height() > 0) {
        // Widens the cogs until their height reaches the touch minimum as well. A picture 200 by
        // 100 needs twice MIN_TOUCH in width, since its height is half of that.
        width = std::max(width, GameStyle::MIN_TOUCH * picture->width() / picture->height());
    }
    auto cogs = pictureOfWidth(picture, width);
    cogs->setName("cogs");
    _cogs = _mascotPage->addChild(std::move(cogs));
    _cogsTouch = _cogs->addEventListener(engine::kEventTouch, [this](engine::Event& event) {
        // Only the end of a touch counts, so pressing and moving raise nothing and one tap gives
        // one click.
        if (static_cast<engine::TouchEvent&>(event).touch().phase != engine::TouchPhase::Ended) {
            return;
        }
        engine::Event cogsClick(COGS_CLICK, std::string(COGS_CLICK));
        dispatchEvent(cogsClick);
    });
}

void HomeScreen::addGetFifty() {
    auto button = ViewHelper::getPreFormattedButton(Fonts::myriadProBold,
                                                    kGetFiftyText * fontScale(), 0, "get 50");
    button->setName("get50");
    // Read before the icon and the gap are set, as the measure for all three sizes below: a height
    // of 40 gives a coin 40 wide, a gap of 10 and a button 48 high, or MIN_TOUCH if that is more.
    float height = button->height();
    button->setIcon(pictureOfWidth(texture("coin.png"), height));
    button->setIconPosition(engine::Button::IconPosition::Right);
    button->setGap(height * 0.25f);
    button->setHeight(std::max(height * 1.2f, GameStyle::MIN_TOUCH));
    _getFifty = addChild(std::move(button));
    _getFiftyTap = _getFifty->addEventListener(engine::kEventTriggered,
                                               [this](engine::Event&) { _freeCoins->start(); });
}

void HomeScreen::addCoins() {
    _coins = addChild(std::make_unique<CoinsDisplay>(kCoinsText, false, true, true, 0));
}

void HomeScreen::layoutTiles() {
    float W = stage()->stageWidth(), H = stage()->stageHeight();
    float margin = GameStyle::MARGIN * W, gap = kTileGap * W;
    float top = _logo->y() + _logo->height() + margin;
    float bottom = H - kBottomRow * H - margin;
    _scroller->setY(top);
    _scroller->setHeight(bottom - top);
    _scroller->setWidth(W);
    float areaHeight = bottom - top;
    // Rounds up, so a last row that is not full still counts: 9 tiles make 3 rows, 10 make 4.
    int rows = (static_cast<int>(_tiles.size()) + kGridColumns - 1) / kGridColumns;
    // The smaller of the two candidate sides fits both ways. With 300 units between the margins,
    // gaps of 6, an area 390 high and three rows, the width allows 96 and the height 126, so the
    // tiles are 96 square.
    float side = std::min((W - 2 * margin - (kGridColumns - 1) * gap) / kGridColumns,
                          (areaHeight - (rows - 1) * gap) / rows);
    float left = (W - kGridColumns * side - (kGridColumns - 1) * gap) / 2;
    float gridTop = (areaHeight - rows * side - (rows - 1) * gap) / 2;
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) {
        engine::Button* tile = _tiles[i];
        tile->setWidth(side);
        tile->setHeight(side);
        // Column and row come from the index: tile 5 is in column 2 of row 1, so with a side of 96
        // and a gap of 6 it lies 204 right of the grid's left edge and 102 below its top.
        tile->setPosition(left + (i % kGridColumns) * (side + gap),
                          gridTop + (i / kGridColumns) * (side + gap));
        // Tiles that show text have no picture to scale and are passed over. A picture 140 wide on
        // a tile of 100 is scaled by 0.5 and comes out 70 wide.
        if (auto* icon = dynamic_cast<engine::Image*>(tile->icon())) {
            icon->setScale(kTilePicture * side / icon->texture()->width());
        }
    }
    // One view to the right of the mascot page, where the scroller's second page begins.
    _tilePage->setX(W);
}

void HomeScreen::layoutBottomRow() {
    float W = stage()->stageWidth(), H = stage()->stageHeight();
    float margin = GameStyle::MARGIN * W;
    // The row ends half a margin above the stage's bottom edge, which leaves another half margin
    // between it and the scroller.
    float rowTop = H - kBottomRow * H - margin / 2, rowHeight = kBottomRow * H;
    _coins->setPosition(margin, rowTop + (rowHeight - _coins->height()) / 2);
    // The button exists only if build() found an advertising service.
    if (!_getFifty) return;
    _getFifty->setPosition(W - margin - _getFifty->width(),
                           rowTop + (rowHeight - _getFifty->height()) / 2);
}

void HomeScreen::layoutPindo() {
    // Without a body there is nothing to measure, so the hint and the cogs keep their places too.
    if (!_pindo || !_pindo->body()) return;
    float W = stage()->stageWidth(), H = stage()->stageHeight();
    float areaHeight = _scroller->viewHeight();
    float bodyWidth = _pindo->body()->width(), bodyHeight = _pindo->body()->height();
    float rise = _pindo->hatRise();
    float hintHeight = _hint ? _hint->height() + kHintGap * H : 0;
    // Centred, raised by half the hat; kept whole inside the page, hat and hint included.
    float y = (areaHeight - bodyHeight) / 2 - rise / 2;
    // First makes room for the hint below, then for the hat above; the hat comes last and wins if
    // both do not fit. With an area of 400, a body of 300, a rise of 60 and 30 for the hint,
    // centring gives 20, the first limit of 70 leaves it, and the second moves it to 60.
    y = std::min(y, areaHeight - bodyHeight - hintHeight);
    y = std::max(y, rise);
    _pindo->setPosition((W - bodyWidth) / 2, y);
    if (_hint) {
        _hint->setPosition((W - _hint->width()) / 2, y + bodyHeight + kHintGap * H);
    }
    // The cogs straddle the body's left edge and stand level with its bottom, but go no further
    // left than the margin.
    _cogs->setPosition(std::max(GameStyle::MARGIN * W, _pindo->x() - _cogs->width() / 2),
                       y + bodyHeight - _cogs->height());
}

// Applies the stored costumes part by part. An entry that is not an object, or whose value is
// missing or not text, is skipped, and the mascot keeps what it wears there.
void HomeScreen::updatePindoCharacter() {
    if (!_pindo) return;
    const nlohmann::json costumes = UserDataModel::getInstance().getPindoCostumes();
    if (!costumes.is_object()) return;
    for (const auto& [key, entry] : costumes.items()) {
        if (!entry.is_object()) continue;
        // An entry without a part name of its own uses its key as the part.
        std::string part = entry.value("part", key);
        auto value = entry.find("value");
        if (value == entry.end() || !value->is_string()) continue;
        // An empty value takes the part off, unlike a missing one, which changes nothing.
        if (value->get<std::string>().empty()) {
            _pindo->removeCostume(part);
        } else {
            _pindo->update(part, value->get<std::string>());
        }
    }
}

void HomeScreen::updateCoin() {
    // Before addCoins() has run there is no counter to update.
    if (!_coins) return;
    _coins->setPlaySound(true);
    _coins->display();
}

void HomeScreen::startHintBlinking() {
    _hint->setAlpha(0);
    // The tween is kept as well as the juggler's handle, so that setHintBlinkHeld() can pause and
    // resume it.
    _blink = std::make_shared<engine::Tween>(_hint, HINT_BLINK_SECONDS);
    _blink->fadeTo(1).setRepeatCount(HINT_BLINK_REPEATS);
    _hintBlink = engine::services().juggler->add(_blink, lifeToken());
}

void HomeScreen::setHintBlinkHeld(bool held) {
    // Has no effect before the blinking starts or after the hint has gone.
    if (_blink) _blink->setPaused(held);
}

void HomeScreen::onScrollComplete() {
    // Ends its own listening, so the hint is removed only once.
    _scrollComplete.reset();
    if (!_hint) return;
    // The blinking has to end before the label goes, since the tween animates that label.
    _hintBlink.reset();
    _blink.reset();
    _hint->setAlpha(0);
    engine::disposeLater(_mascotPage->removeChild(_hint));
    // layoutPindo() tests this pointer and stops reserving room for the hint once it is null.
    _hint = nullptr;
}

void HomeScreen::onTileTriggered(int index) {
    SoundManager::getInstance().playSoundOnceById("Click");
    const SubjectVO* subject = _subjects[index];
    // The daily challenge has an event of its own, sent without a subject; returning here keeps
    // the tap from also raising the ordinary subject click.
    if (subject->id == SubjectVO::SUB_DAILY_CHALLENGE) {
        AppEvent click(AppEvent::DAILY_CHALLENGE_CLICK);
        dispatchEvent(click);
        return;
    }
    AppEvent click(AppEvent::HOME_CLICK, subject);
    dispatchEvent(click);
}
