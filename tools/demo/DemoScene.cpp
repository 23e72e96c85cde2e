/*
 * Arranges pictures on a fixed 360 by 640 layout and scales the whole scene to the application's
 * stage. The constructor builds the children, attaches the native stage listeners and then makes
 * the first fit itself, without waiting for a resize event. The flip-book and the tween run on the
 * application's juggler, while the button's touch listener recolours the discs remembered in
 * tinted_. Handles from the listeners and the juggler gather in handles_, so they are kept as long
 * as the scene.
 */
#include "demo/DemoScene.h"

#include <numbers>

#include "engine/animation/Tween.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"

namespace demo {

namespace {
// The scene is laid out on a stage of this size and scaled to the real one.
constexpr float kWidth = 360;
constexpr float kHeight = 640;
// The row is the number of taps modulo 2 and the column is the disc's index in tinted_, so a row
// needs one colour per disc.
constexpr std::uint32_t kTints[][3] = {{0xff4040, 0x40c040, 0x4070ff},
                                       {0xffc020, 0xc040ff, 0x20d0d0}};

template <class T>
T* named(T* object, const char* name, float x, float y) {
    object->setName(name);
    object->setPosition(x, y);
    return object;
}
}  // namespace

DemoScene::DemoScene(engine::Application& app, engine::TextureFactory& factory)
    : app_(app), art_(factory) {
    setName("demo");
    build();
    engine::NativeStage& native = app_.nativeStage();
    handles_.push_back(
        native.addEventListener(engine::kEventResize, [this](auto&) { fitStage(); }));
    handles_.push_back(
        native.addEventListener(engine::kEventDeactivate, [this](auto&) { app_.stop(); }));
    handles_.push_back(
        native.addEventListener(engine::kEventActivate, [this](auto&) { app_.start(); }));
    fitStage();
}

// Children added later are drawn over earlier ones, so the background and the dark band, which
// spans y 170 to 260, must come before the pictures.
void DemoScene::build() {
    auto background = std::make_unique<engine::Quad>(kWidth, kHeight, 0xdcefff);
    addChild(std::move(background))->setName("background");
    addChild(std::make_unique<engine::Quad>(kWidth, 90, 0x203040))->setPosition(0, 170);
    addTints();
    addBlending();
    addTurns();
    addFlipBook();
    addTween();
    addButton();
}

void DemoScene::addTints() {
    const char* names[] = {"tint_red", "tint_green", "tint_blue"};
    for (int i = 0; i < 3; ++i) {
        auto* disc = addChild(std::make_unique<engine::Image>(art_.texture("disc.png")));
        named(disc, names[i], 40 + i * 100.0f, 40)->setScale(2.5f);
        disc->setColor(kTints[0][i]);
        tinted_.push_back(disc);
    }
}

void DemoScene::addBlending() {
    // Half-transparent tiles across the dark band: the band must show through them.
    const std::uint32_t colours[] = {0xffffff, 0xff8040, 0x60ff60, 0x8080ff};
    for (int i = 0; i < 4; ++i) {
        auto* tile = addChild(std::make_unique<engine::Image>(art_.texture("tile.png")));
        named(tile, "alpha_tile", 20 + i * 85.0f, 150)->setScale(2.0f);
        tile->setColor(colours[i]);
        // Gives 0.25, 0.5, 0.75 and 1; even the last tile lets the band through, because its
        // texture itself fades towards the bottom.
        tile->setAlpha(0.25f + 0.25f * i);
    }
}

void DemoScene::addTurns() {
    for (int i = 0; i < 3; ++i) {
        auto* star = addChild(std::make_unique<engine::Image>(art_.texture("star.png")));
        // A 64-pixel cell at 2 pixels per unit is 32 units wide, so the pivot 16, 16 is the star's
        // centre, whatever its scale.
        named(star, "turned_star", 70 + i * 110.0f, 340)->setPivot(16, 16);
        star->setScale(2.0f + i * 0.5f);
        star->setRotation(std::numbers::pi_v<float> / 12 * (1 + 2 * i));
        star->setColor(i == 1 ? 0xffd040 : 0xffffff);
    }
}

void DemoScene::addFlipBook() {
    auto* clip = addChild(std::make_unique<engine::MovieClip>(art_.spinFrames(), 8));
    named(clip, "flip_book", 40, 440)->setScale(2.5f);
    clip->setColor(0xff6080);
    handles_.push_back(app_.juggler().add(*clip, clip->lifeToken()));
}

void DemoScene::addTween() {
    auto* mover = addChild(std::make_unique<engine::Image>(art_.texture("disc.png")));
    named(mover, "tweened_disc", 150, 450)->setScale(1.5f);
    mover->setColor(0x30a0ff);
    auto tween = std::make_shared<engine::Tween>(mover, 2.0);
    tween->moveTo(300, 450).setRepeatCount(0);
    // The life token is the disc's, not the tween's, because the tween works on a bare pointer to
    // the disc.
    handles_.push_back(app_.juggler().add(tween, mover->lifeToken()));
}

void DemoScene::addButton() {
    auto button = std::make_unique<engine::Sprite>();
    button->addChild(std::make_unique<engine::Quad>(200, 60, 0x2a7a3a))->setName("button_face");
    auto* icon = button->addChild(std::make_unique<engine::Image>(art_.texture("star.png")));
    icon->setPosition(84, -2);
    icon->setColor(0xfff060);
    auto* added = addChild(std::move(button));
    named(added, "demo_button", 80, 550);
    handles_.push_back(added->addEventListener(
        engine::kEventTouch, [this](engine::Event& event) { onButtonTouch(event); }));
}

// The cast relies on this being called from the kEventTouch listener alone. Only the end of a
// touch counts: the first tap selects row 1 of kTints, the second row 0 again.
void DemoScene::onButtonTouch(const engine::Event& event) {
    const auto& touch = static_cast<const engine::TouchEvent&>(event).touch();
    if (touch.phase != engine::TouchPhase::Ended) return;
    ++taps_;
    for (std::size_t i = 0; i < tinted_.size(); ++i) tinted_[i]->setColor(kTints[taps_ % 2][i]);
}

void DemoScene::fitStage() {
    // The game's rule: a stage of half the native pixels, drawn over the whole native stage.
    const engine::NativeStage& native = app_.nativeStage();
    engine::Stage& stage = app_.stage();
    stage.setStageSize(native.width() / 2.0f, native.height() / 2.0f);
    stage.setViewport(
        {0, 0, static_cast<float>(native.width()), static_cast<float>(native.height())});
    // The smaller ratio keeps the whole layout visible, and the spare room is split evenly: a
    // native stage of 1000 by 1280 gives a stage of 500 by 640, scale 1 and x 70.
    float scale = std::min(stage.stageWidth() / kWidth, stage.stageHeight() / kHeight);
    setScale(scale);
    setPosition((stage.stageWidth() - kWidth * scale) / 2,
                (stage.stageHeight() - kHeight * scale) / 2);
}

}  // namespace demo
