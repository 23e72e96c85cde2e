/*
 * Builds a pop-up from scratch each time it reaches the stage and keeps two parts of it live while
 * it stays there. build() makes a panel and a content sprite, the add methods append the parts
 * from top to bottom, and stack() then places them and stretches the panel to fit. A timer
 * rewrites the time line and a user model event re-applies the lock state; both stop when the view
 * leaves the stage. Taps leave as events dispatched on the view itself, for its owner to act on.
 */
#include "views/DailyChallengeView.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/DailyChallengeVO.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"

namespace {

constexpr float kPanelWidth = 0.86f;  // of the stage width
constexpr float kPadding = 0.05f;     // of the panel width
constexpr float kGap = 0.035f;        // of the panel width
constexpr float kBackWidth = 0.13f;   // of the stage width
constexpr float kPrizeWidth = 0.12f;  // of the stage width
constexpr float kStartWidth = 0.55f;  // of the panel width
constexpr float kStartBackgroundAlpha = 0.5f;
// Base type sizes, times the font scale factor.
constexpr double kTitleText = 16;
constexpr double kTimeText = 10;
constexpr double kPrizeText = 16;
constexpr double kDescriptionText = 11;
constexpr double kStartText = 15;

double fontScale() { return AssetLoader::getInstance().fontScaleFactor(); }

// Asks the store first, so a picture it does not hold gives nullptr.
const engine::Texture* texture(const std::string& name) {
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    return assets.hasTexture(name) ? assets.getTexture(name) : nullptr;
}

std::unique_ptr<engine::Label> whiteLabel(const std::string& font, double size, float width,
                                          const std::string& name, const std::string& text) {
    auto label = ViewHelper::getPreFormattedLabel(font, size * fontScale(), std::nullopt, 0xFFFFFF,
                                                  "center", width);
    label->setName(name);
    label->setText(text);
    return label;
}

}  // namespace

DailyChallengeView::DailyChallengeView() {
    setName("dailyChallengeView");
    _added = addEventListener(engine::kEventAddedToStage, [this](engine::Event&) { build(); });
    _removed =
        addEventListener(engine::kEventRemovedFromStage, [this](engine::Event&) { leaveStage(); });
}

void DailyChallengeView::build() {
    // Ending the old timer and listener and removing the old parts first keeps a rebuild from
    // doubling them. Until the add methods below have run again, _time and _start still point to
    // the old parts, so nothing in between may call refreshTime() or applyLockState().
    leaveStage();
    removeChildren();
    _challenge = DailyChallenges::todaysChallenge();
    _locked = UserModel::getInstance().addEventListener(
        AppEvent::DAILY_CHALLENGE_LOCKED, [this](engine::Event&) { applyLockState(); });
    float width = kPanelWidth * stage()->stageWidth();
    // The height of 1 is provisional; stack() sets the real one. The panel goes in before the
    // content so that it lies behind it and is child 0, where stack() looks for it.
    auto panel = std::make_unique<engine::Quad>(width, 1, GameStyle::DAILY_CHALLENGE);
    panel->setName("dcPanel");
    addChild(std::move(panel));
    _content = addChild(std::make_unique<engine::Sprite>());
    float inner = width * (1 - 2 * kPadding);
    addBackButton();
    addTitle(inner);
    addTime(inner);
    addPrize(inner);
    addDescription(inner);
    addStartButton(width);
    stack(width);
    // Called once by hand, because the listener reports only later changes and the challenge may
    // be done already.
    applyLockState();
    _refresh = engine::services().timers->every(REFRESH_MS, [this] { refreshTime(); });
}

void DailyChallengeView::leaveStage() {
    _refresh.reset();
    _locked.reset();
}

void DailyChallengeView::addBackButton() {
    // The touch minimum takes over on a narrow stage: 0.13 of 320 units is 41.6, used only if
    // MIN_TOUCH is not larger.
    float side = std::max(GameStyle::MIN_TOUCH, kBackWidth * stage()->stageWidth());
    auto back = std::make_unique<engine::Button>();
    back->clearStyleProvider();
    back->setName("dcBack");
    back->setUpSkin(std::make_unique<engine::Image>(texture("back.png")));
    back->setWidth(side);
    back->setHeight(side);
    engine::Button* added = _content->addChild(std::move(back));
    _backTap = added->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        engine::Event back(BACK_CLICK);
        dispatchEvent(back);
    });
}

void DailyChallengeView::addTitle(float width) {
    _content->addChild(whiteLabel(Fonts::myriadProBold, kTitleText, width, "dcTitle", TITLE));
}

void DailyChallengeView::addTime(float width) {
    _time = _content->addChild(whiteLabel(Fonts::myriadProSemi, kTimeText, width, "dcTime", ""));
    // Fills the line at once, so that it has its text when stack() measures it and does not stay
    // blank until the first tick.
    refreshTime();
}

void DailyChallengeView::addPrize(float width) {
    auto row = std::make_unique<engine::Sprite>();
    row->setName("dcPrize");
    float side = kPrizeWidth * stage()->stageWidth();
    const engine::Texture* picture = texture(_challenge->prizeType() + ".png");
    auto image = std::make_unique<engine::Image>(picture);
    // Scales the picture evenly to the wanted width: 38.4 units for a picture 96 wide gives 0.4. A
    // missing or zero-width picture stays unscaled, which avoids a division by zero.
    if (picture && picture->width() > 0) image->setScale(side / picture->width());
    image->setName("dcPrizePicture");
    engine::Image* shown = row->addChild(std::move(image));
    auto amount = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kPrizeText * fontScale(),
                                                   std::nullopt, 0xFFFFFF);
    amount->setName("dcPrizeAmount");
    amount->setText(std::to_string(_challenge->prizeAmount()));
    amount->setPosition(shown->width() + side * 0.25f, (shown->height() - amount->height()) / 2);
    row->addChild(std::move(amount));
    row->setTouchable(false);
    engine::Sprite* added = _content->addChild(std::move(row));
    added->setX((width - added->width()) / 2);
}

void DailyChallengeView::addDescription(float width) {
    auto description = whiteLabel(Fonts::myriadProSemi, kDescriptionText, width, "dcDescription",
                                  _challenge->challengeDesc().value_or(""));
    description->setWordWrap(true);
    _content->addChild(std::move(description));
}

void DailyChallengeView::addStartButton(float panelWidth) {
    auto start = ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kStartText * fontScale(),
                                                   0, START, 0xFFFFFF);
    start->setName("dcStart");
    // Gives the text 30 percent more height, but never less than the touch minimum.
    float height = std::max(GameStyle::MIN_TOUCH, start->height() * 1.3f);
    start->setWidth(kStartWidth * panelWidth);
    start->setHeight(height);
    _start = _content->addChild(std::move(start));
    _startTap =
        _start->addEventListener(engine::kEventTriggered, [this](engine::Event&) { onStart(); });
}

void DailyChallengeView::stack(float width) {
    // For a panel 300 wide the padding is 15 and the gap 10.5, so the first part sits at y 15 and,
    // if it is 40 high, the next at 65.5.
    float padding = kPadding * width, gap = kGap * width;
    float y = padding;
    for (int i = 0; i < _content->numChildren(); ++i) {
        engine::DisplayObject* part = _content->getChildAt(i);
        float partWidth = part->width();
        // The back button keeps the top left; the rest are centred across the panel.
        float x = part->name() == "dcBack" ? padding : (width - partWidth) / 2;
        part->setPosition(x, y);
        y += part->height() + gap;
    }
    // The loop leaves y one gap below the last part, so that gap is taken back and the bottom
    // padding added: parts ending at 400 on a panel 300 wide make it 415 high.
    getChildAt(0)->setHeight(y - gap + padding);
}

void DailyChallengeView::refreshTime() {
    if (_time) _time->setText(TIME_PREFIX + DailyChallenges::timeRemainingText());
}

// Changes only the label and the background. A completed button can still be tapped, and onStart()
// turns that tap away.
void DailyChallengeView::applyLockState() {
    if (!_start) return;
    if (UserModel::getInstance().lockDailyChallenge()) {
        _start->setLabel(COMPLETED);
        _start->setUpSkin(nullptr);
    } else {
        _start->setLabel(START);
        _start->setFlatSkin(0xFFFFFF, kStartBackgroundAlpha);
    }
}

void DailyChallengeView::onStart() {
    // Asks the model at the moment of the tap, so a challenge locked since the last label change
    // does not start again.
    if (UserModel::getInstance().lockDailyChallenge()) return;
    AppEvent start(AppEvent::DAILY_CHALLENGE_START);
    dispatchEvent(start);
}

// Returns a reference, so the case without a button needs a static string that outlives the call.
const std::string& DailyChallengeView::buttonLabel() const {
    static const std::string none;
    return _start ? _start->label() : none;
}
