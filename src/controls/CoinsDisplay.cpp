/*
 * Shows the player's coin count beside a coin picture. The children are built once, the picture
 * before the number, because the number is placed by the picture's width. Each display() reads the
 * count from UserDataModel, gives it to the plain label or to the counting field, whichever the
 * constructor flag chose, and replays the flip-book if there is one. When the field finishes a
 * count, its event is passed on as this display's own.
 */
#include "controls/CoinsDisplay.h"

#include <algorithm>
#include <limits>

#include "controls/NumberSequenceTextField.h"
#include "engine/animation/Juggler.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Label.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kCoinHeight = 1.1f;  // of the type size
constexpr float kGap = 0.25f;        // of the coin's width

// The counting field works in 32 bits, so a larger count is clamped: 3,000,000,000 becomes
// 2,147,483,647. The plain label shows the full 64-bit count.
std::int32_t toField(std::int64_t coins) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        coins, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

CoinsDisplay::CoinsDisplay(float fontsize, [[maybe_unused]] bool wait, bool animateCoins,
                           bool animateLabel, std::int32_t startValue)
    : _fontsize(fontsize),
      _animateCoins(animateCoins),
      _animateLabel(animateLabel),
      _startValue(startValue) {
    setName("coinsDisplay");
}

void CoinsDisplay::display(int labelSpeed) {
    // Builds the children if the stage has not done so yet; the code below uses _label without a
    // null check.
    _build.now();
    std::int64_t coins = UserDataModel::getInstance().getCoins();
    if (_countingLabel) {
        _countingLabel->setSpeed(labelSpeed);
        // Must come before startSequence(), which decides about the counter sound as it starts
        // ticking.
        _countingLabel->setPlaySound(_playSound);
        _countingLabel->startSequence(toField(coins));
    } else {
        _label->setText(engine::NumberFormat::grouped(coins));
    }
    if (_coinAnimation) {
        _coinAnimation->stop();
        _coinAnimation->play();
        // The clip belongs to this display; the juggler only advances it.
        _coinPlaying = engine::services().juggler->add(
            std::shared_ptr<engine::Animatable>(std::shared_ptr<void>(), _coinAnimation),
            _coinAnimation->lifeToken());
    }
}

const std::string& CoinsDisplay::text() const {
    static const std::string kNone;
    if (_countingLabel) return _countingLabel->text();
    return _label ? _label->text() : kNone;
}

void CoinsDisplay::build() {
    float size = _fontsize * AssetLoader::getInstance().fontScaleFactor();
    addCoin(size * kCoinHeight);
    addLabel(size);
}

void CoinsDisplay::addCoin(float height) {
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    std::unique_ptr<engine::Image> coin;
    std::vector<const engine::Texture*> frames;
    if (_animateCoins) frames = assets.getTextures(COIN_ANIMATION_PREFIX);
    // With no frames the still picture is used and _coinAnimation stays null, which is how
    // display() knows there is nothing to play.
    if (!frames.empty()) {
        auto clip = std::make_unique<engine::MovieClip>(frames, COIN_ANIMATION_FPS);
        clip->setLoop(false);
        clip->stop();
        _coinAnimation = clip.get();
        coin = std::move(clip);
    } else {
        coin = std::make_unique<engine::Image>(assets.getTexture("coin.png"));
    }
    // Scales by the texture's own height: for a target of 22, a texture 44 high gets scale 0.5.
    if (coin->texture()) coin->setScale(height / coin->texture()->height());
    coin->setName("coin");
    _coin = addChild(std::move(coin));
}

void CoinsDisplay::addLabel(float size) {
    // A coin 22 wide puts the number at x = 27.5.
    float x = _coin->width() * (1 + kGap);
    if (_animateLabel) {
        auto field = std::make_unique<NumberSequenceTextField>(
            _startValue, true, Fonts::myriadProBold, size, 0xFFFFFF, "left");
        _counted = field->addEventListener(
            AppEvent::COMPLETE, [this](engine::Event&) { dispatchEventWith(AppEvent::COMPLETE); });
        _countingLabel = addChild(std::move(field));
        _countingLabel->setPosition(x, (_coin->height() - _countingLabel->height()) / 2);
        return;
    }
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, size, {}, 0xFFFFFF);
    // Gives the label a line of text, so that its height can be used for centring below.
    label->setText("0");
    label->setName("coinsLabel");
    _label = addChild(std::move(label));
    _label->setPosition(x, (_coin->height() - _label->height()) / 2);
}
