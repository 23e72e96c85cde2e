// The current screen of a kind of which at most one exists (the intro, the game screen).
// Replacing it disposes of the old one and first drops every handle listened through it, so
// nothing that screen raises on its way out reaches the one who replaced it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Ref.h"
#include "views/ScreenOwner.h"

template <class T>
class CurrentScreen : public ScreenOwner {
public:
    CurrentScreen() = default;
    // The screen stays with the display tree that holds it; only the listening ends.
    ~CurrentScreen() = default;

    T* get() const { return _screen.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Disposes of the current screen and puts `next` on top of `parent` in its place.
    T& replace(engine::Sprite& parent, std::unique_ptr<T> next) {
        clear();
        T* screen = parent.addChild(std::move(next));
        _screen = screen;
        markShown();
        return *screen;
    }
    // Calls `listener` for events of `type` on the current screen until it is replaced or
    // cleared. Does nothing without a current screen.
    void listen(const std::string& type, engine::Listener listener) {
        if (T* screen = get())
            _handles.push_back(screen->addEventListener(type, std::move(listener)));
    }
    // Drops the handles, then disposes of the current screen, if any.
    void clear() {
        _handles.clear();
        T* screen = _screen.get();
        _screen.reset();
        if (screen) dispose(*screen);
    }

protected:
    engine::DisplayObject* screen() const override { return _screen.get(); }

private:
    // A screen with a dispose() of its own (BaseView) releases its parts there.
    static void dispose(T& screen) {
        if constexpr (requires { screen.dispose(); }) {
            screen.dispose();
        } else if (auto self = screen.removeFromParent()) {
            engine::disposeLater(std::move(self));
        }
    }

    std::vector<engine::Handle> _handles;
    engine::Ref<T> _screen;
};
