// A container that places its visible children in a row or a column, with a gap between them,
// padding around them and an alignment across the row or column. Children are placed whenever
// the group is measured, hit-tested or drawn, so a child that changes size is followed at once.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/text/Alignment.h"

namespace engine {

struct Layout {
    enum class Direction { None, Horizontal, Vertical };
    Direction direction = Direction::None;  // None leaves children where they are
    float gap = 0;
    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    // Along a row, `horizontal` places the row in the group's width; across it, `vertical`
    // aligns each child in the row's height (and the other way round for a column).
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    static Layout horizontal(float gap = 0) { return {Direction::Horizontal, gap}; }
    static Layout vertical(float gap = 0) { return {Direction::Vertical, gap}; }
    Layout& withPadding(float all) {
        paddingTop = paddingRight = paddingBottom = paddingLeft = all;
        return *this;
    }
    Layout& withAlign(HorizontalAlign h, VerticalAlign v) {
        horizontalAlign = h, verticalAlign = v;
        return *this;
    }
};

class LayoutGroup : public Sprite {
public:
    LayoutGroup() = default;
    explicit LayoutGroup(Layout layout) : layout_(layout) {}

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout) { layout_ = layout; }
    // Fix the group's size in the parent's space (not the scale); 0 or less: as large as the
    // children and the padding.
    void setWidth(float width) override;
    void setHeight(float height) override;

    // Places the children now.
    void arrange() const;

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;

private:
    Rect contentRect() const;
    void arrangeLine(bool horizontal) const;

    Layout layout_;
    float explicitWidth_ = 0, explicitHeight_ = 0;
};

}  // namespace engine
