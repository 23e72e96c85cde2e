// A text on the stage, drawn from a registered bitmap font. Its box is as large as the text
// unless a width or height is set; with a width it aligns (and, if asked, wraps) the text within
// it. The layout is cached until the text, the format, the box or the registered fonts change,
// so an unchanged text costs no allocation per frame.
#pragma once

#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextField : public DisplayObject {
public:
    TextField() = default;
    // `text` is UTF-8.
    explicit TextField(std::string text);
    TextField(std::string text, TextFormat format);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The format as set on this field.
    const TextFormat& format() const { return format_; }
    // Setting the format in use again changes nothing and costs no copy.
    void setFormat(const TextFormat& format);
    // Changes the colour of the format in use (the theme's, if this field had none of its own).
    void setColor(std::uint32_t color);
    // Whether a format was set on this field (else a control may take its theme's).
    bool hasOwnFormat() const { return formatSet_; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    // Fix the box's size in the parent's space (unlike other objects, not the scale); 0 or less
    // returns to sizing by the text.
    void setWidth(float width) override;
    void setHeight(float height) override;
    float boxWidth() const { return boxWidth_; }
    float boxHeight() const { return boxHeight_; }

    // The text's own size, laid out in the current box.
    float textWidth() const { return currentLayout().textWidth(); }
    float textHeight() const { return currentLayout().textHeight(); }
    // The current layout (laid out now if anything changed).
    const TextLayout& currentLayout() const;
    // The font in use, or nullptr when none is registered under the format's name.
    const BitmapFont* font() const;

    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;
    // The format that is laid out; a control that takes a theme's style answers that.
    virtual const TextFormat& effectiveFormat() const { return format_; }
    void invalidate() { dirty_ = true; }

private:
    void relayout() const;

    std::string text_;
    std::u32string codePoints_;
    TextFormat format_;
    bool formatSet_ = false;
    bool wordWrap_ = false;
    float boxWidth_ = 0, boxHeight_ = 0;
    // Layout cache.
    mutable bool dirty_ = true;
    mutable unsigned fontsVersion_ = 0;
    mutable TextFormat laidOutFormat_;
    mutable std::shared_ptr<BitmapFont> font_;
    mutable TextLayout layout_;
    mutable QuadBatch quads_;
};

}  // namespace engine
