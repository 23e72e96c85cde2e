/*
 * Lays a transparent quad over the stage for a set time, then removes it and runs a callback. A
 * new hold first releases the old one, so one sheet and one timer exist at most.
 */
#include "views/gameView/TouchBlocker.h"

#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "views/BaseView.h"

void TouchBlocker::holdThen(int ms, std::function<void()> then) {
    release();
    const engine::Stage& stage = *_on.stage();
    auto sheet = std::make_unique<engine::Quad>(stage.stageWidth(), stage.stageHeight());
    sheet->setAlpha(0);
    sheet->setName("touchBlocker");
    _sheet = _on.addChild(std::move(sheet));
    _hold = _clock.after(ms, [this, then = std::move(then)] {
        _hold.reset();
        // A disposed screen gets neither the release nor the callback.
        if (_screen.isDisposed()) return;
        release();
        then();
    });
}

void TouchBlocker::release() {
    _hold.reset();
    if (_sheet) engine::disposeLater(_sheet->removeFromParent());
    _sheet = nullptr;
}
