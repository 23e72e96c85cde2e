// A container: owns its children and draws them in order, the last one on top.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Takes ownership and puts `child` on top; returns it for the caller to keep as a plain
    // pointer. A child that had another parent must be removed from it first.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <class T>
    T* addChildAt(std::unique_ptr<T> child, int index) {
        T* raw = child.get();
        insertChild(std::unique_ptr<DisplayObject>(std::move(child)), index);
        return raw;
    }
    // Hands ownership of `child` back (nullptr if it is not a child). To destroy a child that
    // may be running its own code, pass the result to disposeLater().
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    // Removes every child and disposes of them after the current event or frame.
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // The first child of that name, or nullptr.
    DisplayObject* getChildByName(const std::string& name) const;
    // -1 if `child` is not a child.
    int getChildIndex(const DisplayObject* child) const;
    bool contains(const DisplayObject* object) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    void swapChildrenAt(int first, int second);

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;

private:
    void insertChild(std::unique_ptr<DisplayObject> child, int index);
    static void broadcast(DisplayObject* object, const char* type);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Destroys `object` once the current event, timer or frame has finished, so that no code of its
// own is on the stack when it goes.
void disposeLater(std::unique_ptr<DisplayObject> object);
// Destroys everything queued by disposeLater(); the main loop calls it between callbacks.
void disposePending();

}  // namespace engine
