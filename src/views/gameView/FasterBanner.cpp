/*
 * Builds a full-size coloured sheet on the panel and tweens one white word down it. The panel owns
 * the sheet, while this object keeps a plain pointer to it and the handle that keeps the tween
 * running. Dropping that handle ends the motion; remove() also takes the sheet away.
 */
#include "views/gameView/FasterBanner.h"

#include <string>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"

void FasterBanner::drop(engine::Sprite& panel, std::uint32_t color, engine::LocalClock& clock,
                        engine::Callback<void()> landed) {
    // The panel must already be on the stage, whose size is read here.
    float width = panel.stage()->stageWidth(), height = panel.stage()->stageHeight();
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto banner = std::make_unique<engine::Sprite>();
    banner->setName("fasterBanner");
    auto flat = std::make_unique<engine::Image>(ViewHelper::getFlatBitmap(color));
    flat->setWidth(width);
    flat->setHeight(height);
    banner->addChild(std::move(flat));
    auto word = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, WORD_SIZE * f, {}, 0xFFFFFF,
                                                 "center", width);
    word->setName("fasterText");
    word->setText("faster");
    // Starts one word height above the top edge, out of sight: a word 40 high on a stage 480 high
    // moves from -40 to 220.
    word->setY(-word->height());
    engine::Label* text = banner->addChild(std::move(word));
    _banner = panel.addChild(std::move(banner));
    _tween = std::make_shared<engine::Tween>(text, DROP_SECONDS);
    _tween->animate(engine::Tween::Property::Y, (height - text->height()) / 2)
        .onComplete(std::move(landed));
    _drop = clock.juggler().add(_tween, text->lifeToken());
    SoundManager::getInstance().playSoundOnceById("FasterSound");
}

void FasterBanner::remove() {
    if (!_banner) return;
    // Disposal is deferred, so the banner is not destroyed in the middle of a call that is still
    // using it.
    engine::disposeLater(_banner->removeFromParent());
    _banner = nullptr;
    _drop.reset();
}
