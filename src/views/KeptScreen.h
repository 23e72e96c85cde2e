// A screen kept for the app's life and built on first use (the menu, the bonus container, the
// daily challenge pop-up, the level browser, the shop, the editor). Shown, it belongs to its
// parent or the pop-up layer; hidden, it comes back here with everything it built.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/display/Sprite.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PopUpManager.h"
#include "views/ScreenOwner.h"

template <class T>
class KeptScreen : public ScreenOwner {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    KeptScreen() : KeptScreen([] { return std::make_unique<T>(); }) {}
    explicit KeptScreen(Factory make) : _make(std::move(make)) {}

    // The screen, built on first use (and again if the display tree it was shown in has gone).
    T& get() {
        if (T* screen = _screen.get()) return *screen;
        _kept = _make();
        _screen = _kept.get();
        return *_kept;
    }
    bool isBuilt() const { return _screen.get() != nullptr; }
    // True while it is on a parent (the pop-up layer included).
    bool isShown() const { return _screen && _screen->parent(); }

    // Puts the screen on top of `parent`, from wherever it was.
    T& showOn(engine::Sprite& parent) {
        T& screen = get();
        hide();
        parent.addChild(std::move(_kept));
        markShown();
        return screen;
    }
    // Shows the screen as a pop-up, from wherever it was.
    T& showAsPopUp(bool isModal = true, bool isCentered = true) {
        T& screen = get();
        hide();
        engine::PopUpManager::addPopUp(std::move(_kept), isModal, isCentered);
        markShown();
        return screen;
    }
    // Takes the screen off its parent or the pop-up layer and keeps it for the next show.
    void hide() {
        T* screen = _screen.get();
        if (!screen || !screen->parent()) return;
        std::unique_ptr<engine::DisplayObject> taken =
            engine::PopUpManager::isPopUp(screen) ? engine::PopUpManager::removePopUp(screen)
                                                  : screen->removeFromParent();
        _kept.reset(static_cast<T*>(taken.release()));
    }

    // Lets the screen go (destroyed once the current event is over); the next get() builds a
    // new one.
    void discard() {
        hide();
        if (_kept) engine::disposeLater(std::move(_kept));
        _screen.reset();
    }

protected:
    engine::DisplayObject* screen() const override { return _screen.get(); }

private:
    Factory _make;
    std::unique_ptr<T> _kept;  // while the screen is on no parent
    engine::Ref<T> _screen;
};
