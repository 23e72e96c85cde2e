// A piece of a bonus puzzle that the player drags onto its own outline. It remembers its home
// cell and its outline, comes to the front when touched, follows the finger centred on it, and
// reports where it was let go. Its position is its centre.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Tween;
class TouchEvent;
}  // namespace engine

class BonusPiece : public engine::Sprite {
public:
    // `content` is centred on the piece's position; `outline` is a sibling in the same board.
    BonusPiece(std::unique_ptr<engine::DisplayObject> content,
               const engine::DisplayObject* outline);
    ~BonusPiece() override;

    // Runs when a drag of this piece ends; not for a cancelled touch, which sends it home.
    void setOnDropped(std::function<void(BonusPiece&)> onDropped) {
        _onDropped = std::move(onDropped);
    }

    engine::Point home() const { return _home; }
    // Puts the piece at `home` and makes that its home.
    void setHome(engine::Point home);
    const engine::DisplayObject& outline() const { return *_outline; }
    // The centre of its outline, where the piece belongs.
    engine::Point outlinePosition() const;
    bool isAtOutline() const;

    // Slides to `target` over `seconds` (a pausable tween), then runs `arrived`. A touch on the
    // piece stops the slide where it stands.
    void slideTo(engine::Point target, double seconds, std::function<void()> arrived = {});
    void slideHome(double seconds) { slideTo(_home, seconds); }
    void slideToOutline(double seconds, std::function<void()> arrived = {}) {
        slideTo(outlinePosition(), seconds, std::move(arrived));
    }

private:
    void onTouch(const engine::TouchEvent& event);
    void followTouch(const engine::TouchEvent& event);
    void stopSlide();

    const engine::DisplayObject* _outline;
    engine::Point _home;
    std::function<void(BonusPiece&)> _onDropped;
    std::shared_ptr<engine::Tween> _tween;
    engine::Handle _touch, _slide;
};
