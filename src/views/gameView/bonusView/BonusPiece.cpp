/*
 * Handles a piece by its centre: the content is pivoted on its middle, so each position here is a
 * centre in the parent's coordinates. A touch takes over from a running slide, moves recentre the
 * piece under the finger, and the end of a drag goes to the drop callback, which decides where the
 * piece slides next.
 */
#include "views/gameView/bonusView/BonusPiece.h"

#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/events/TouchEvent.h"

BonusPiece::BonusPiece(std::unique_ptr<engine::DisplayObject> content,
                       const engine::DisplayObject* outline)
    : _outline(outline) {
    const engine::Rect bounds = content->getBounds(content.get());
    // Bounds starting at x -10 with width 40 give pivot x 10, the middle, wherever the content's
    // own origin lies.
    content->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    addChild(std::move(content));
    _touch = addEventListener(engine::kEventTouch, [this](engine::Event& event) {
        onTouch(static_cast<const engine::TouchEvent&>(event));
    });
}

BonusPiece::~BonusPiece() { stopSlide(); }

void BonusPiece::setHome(engine::Point home) {
    _home = home;
    setPosition(home.x, home.y);
}

engine::Point BonusPiece::outlinePosition() const {
    const engine::Rect bounds = _outline->getBounds(parent());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

bool BonusPiece::isAtOutline() const {
    // Allows for float rounding on each axis: 0.005 off still counts as arrived, 0.02 does not.
    constexpr float kSamePlace = 0.01f;
    const engine::Point target = outlinePosition();
    return std::abs(x() - target.x) < kSamePlace && std::abs(y() - target.y) < kSamePlace;
}

void BonusPiece::slideTo(engine::Point target, double seconds, std::function<void()> arrived) {
    stopSlide();
    _tween = std::make_shared<engine::Tween>(this, seconds);
    _tween->moveTo(target.x, target.y)
        .onComplete({lifeToken(), [this, target, arrived = std::move(arrived)] {
                         // The exact target is set before `arrived` runs, because a done check
                         // made there compares positions to within 0.01.
                         setPosition(target.x, target.y);
                         stopSlide();
                         if (arrived) arrived();
                     }});
    _slide = clock().juggler().add(_tween, lifeToken());
}

void BonusPiece::stopSlide() {
    _slide.reset();
    _tween.reset();
}

void BonusPiece::onTouch(const engine::TouchEvent& event) {
    switch (event.touch().phase) {
        case engine::TouchPhase::Began:
            stopSlide();
            if (parent()) parent()->setChildIndex(this, parent()->numChildren() - 1);
            followTouch(event);
            break;
        case engine::TouchPhase::Moved:
            followTouch(event);
            break;
        case engine::TouchPhase::Ended:
            followTouch(event);
            if (_onDropped) _onDropped(*this);
            break;
        case engine::TouchPhase::Cancelled:
            // A cancelled touch never reaches the drop callback, so the piece has to be sent back
            // here.
            slideHome(0.2);
            break;
    }
}

void BonusPiece::followTouch(const engine::TouchEvent& event) {
    if (!parent()) return;
    const engine::Point at = event.touch().getLocation(parent());
    setPosition(at.x, at.y);
}
