/*
 * Lays out visible children in one line and reports the group's size from the result. Measuring,
 * hit testing and drawing each call arrange() first, so they work on current child positions
 * without any dirty flag. A fixed size is kept in the group's own units and replaces the measured
 * size on its axis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

// Shift within the spare room: with 30 spare, centre gives 15, end 30 and start 0. Negative spare
// moves an oversized child or line back past the padding.
float alignOffset(float spare, bool centre, bool end) {
    return centre ? spare / 2 : end ? spare : 0;
}

}  // namespace

void LayoutGroup::setWidth(float width) {
    // Divides by the scale because the stored size is in local units: 200 at scale 2 is kept as
    // 100. A stored 0 means measure.
    explicitWidth_ = width > 0 && scaleX() != 0 ? width / scaleX() : 0;
}

void LayoutGroup::setHeight(float height) {
    explicitHeight_ = height > 0 && scaleY() != 0 ? height / scaleY() : 0;
}

void LayoutGroup::arrange() const {
    if (layout_.direction == Layout::Direction::None) return;
    arrangeLine(layout_.direction == Layout::Direction::Horizontal);
}

void LayoutGroup::arrangeLine(bool horizontal) const {
    // Sizes along and across the line.
    float along = 0, across = 0;
    int count = 0;
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject* child = getChildAt(i);
        // A hidden child takes neither room nor a gap.
        if (!child->visible()) continue;
        along += horizontal ? child->width() : child->height();
        across = std::max(across, horizontal ? child->height() : child->width());
        ++count;
    }
    // Gaps lie only between children: three of 50 with a gap of 10 make 170.
    along += layout_.gap * static_cast<float>(std::max(0, count - 1));
    const Layout& l = layout_;
    // Without a fixed size the inner size equals the line itself, so the spare room along it is 0.
    float innerW = explicitWidth_ > 0 ? explicitWidth_ - l.paddingLeft - l.paddingRight
                                      : (horizontal ? along : across);
    float innerH = explicitHeight_ > 0 ? explicitHeight_ - l.paddingTop - l.paddingBottom
                                       : (horizontal ? across : along);
    bool hCentre = l.horizontalAlign == HorizontalAlign::Center;
    bool hEnd = l.horizontalAlign == HorizontalAlign::Right;
    bool vCentre = l.verticalAlign == VerticalAlign::Middle;
    bool vEnd = l.verticalAlign == VerticalAlign::Bottom;
    float pen = horizontal ? l.paddingLeft + alignOffset(innerW - along, hCentre, hEnd)
                           : l.paddingTop + alignOffset(innerH - along, vCentre, vEnd);
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject* child = getChildAt(i);
        if (!child->visible()) continue;
        float w = child->width(), h = child->height();
        if (horizontal) {
            child->placeBoundsAt(pen, l.paddingTop + alignOffset(innerH - h, vCentre, vEnd));
            pen += w + l.gap;
        } else {
            child->placeBoundsAt(l.paddingLeft + alignOffset(innerW - w, hCentre, hEnd), pen);
            pen += h + l.gap;
        }
    }
}

Rect LayoutGroup::contentRect() const {
    // The qualified call measures the children alone; the group's own getBounds() would come back
    // here through localBounds().
    Rect children = Sprite::getBounds(this);
    const Layout& l = layout_;
    // Left and top padding are already in the children's positions, so only the far sides are
    // added.
    float right = std::max(0.0f, children.right()) + l.paddingRight;
    float bottom = std::max(0.0f, children.bottom()) + l.paddingBottom;
    return {0, 0, explicitWidth_ > 0 ? explicitWidth_ : right,
            explicitHeight_ > 0 ? explicitHeight_ : bottom};
}

Rect LayoutGroup::localBounds() const {
    arrange();
    return contentRect();
}

Rect LayoutGroup::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).apply(localBounds());
}

DisplayObject* LayoutGroup::hitTest(Point local) {
    arrange();
    return Sprite::hitTest(local);
}

void LayoutGroup::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    arrange();
    Sprite::render(batch, toNative, parentAlpha);
}

}  // namespace engine
