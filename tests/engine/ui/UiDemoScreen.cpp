/*
 * Builds a static showcase in fixed bands from top to bottom: labels, a two-page scroller at y =
 * 250 and a row of buttons at y = 520. The constructor generates the fonts first, then adds a
 * background and the three bands; `showPopUp` builds its dialog separately, when called. The
 * `label` and `button` helpers give the parts a common style and look fonts up by the names
 * registered in the constructor. Ownership passes into the display tree, while the members keep
 * plain pointers for callers to reach the parts.
 */
#include "UiDemoScreen.h"

#include "FontFiles.h"
#include "engine/display/Quad.h"
#include "engine/text/FontGenerator.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ToggleButton.h"

using engine::HorizontalAlign;
using engine::Layout;
using engine::LayoutGroup;
using engine::Quad;
using engine::VerticalAlign;

namespace {

// The game's text sizes are base sizes times the font scale factor (2.13 on a 320 dpi screen).
constexpr float kFontScale = 2.13f;

// `name` is the key that `TextFormat::font` refers to later, so it must match the string given to
// `label` or set in a format, not the file name.
void makeFont(engine::TextureFactory& textures, const char* name, const char* file, float size,
              bool bold) {
    engine::FontGenerationOptions options;
    options.name = name;
    options.fontPath = fontFile(file);
    options.size = size;
    options.characters = kGameCharacters;
    options.horizontalMargin = -3;
    options.bold = bold;
    engine::FontGenerator::generate(options, textures);
}

std::unique_ptr<Quad> flat(float w, float h, std::uint32_t color, float alpha = 1) {
    auto quad = std::make_unique<Quad>(w, h, color);
    quad->setAlpha(alpha);
    return quad;
}

}  // namespace

// Order matters: fonts come before any label, because `addScroller` measures one, and the
// background is added first so that it lies beneath the rest.
UiDemoScreen::UiDemoScreen(engine::TextureFactory& textures, float width, float height)
    : width_(width), height_(height) {
    makeFont(textures, "myriadPro", "OpenSans-Regular.ttf", 100, false);
    makeFont(textures, "myriadProSemi", "OpenSans-Semibold.ttf", 100, true);
    makeFont(textures, "myriadProBold", "OpenSans-Bold.ttf", 100, true);
    makeFont(textures, "robotoBold", "Roboto-Bold.ttf", 80, true);
    addChild(flat(width, height, 0x4FC3F7));
    addFontLabels();
    addScroller();
    addButtons();
}

// `size` is a base size: 11 becomes 11 * 2.13 = 23.43 units. The caller owns the result, but
// `labels_` keeps a plain pointer, valid only while that label lives. Labels made by `showPopUp`
// are appended too, so the list grows with each pop-up.
std::unique_ptr<engine::Label> UiDemoScreen::label(const char* font, float size,
                                                   std::uint32_t color, const std::string& text) {
    engine::TextFormat format;
    format.font = font;
    format.size = size * kFontScale;
    format.color = color;
    auto made = std::make_unique<engine::Label>(text, format);
    made->clearStyleProvider();
    labels_.push_back(made.get());
    return made;
}

void UiDemoScreen::addFontLabels() {
    auto column = std::make_unique<LayoutGroup>(
        Layout::vertical(2).withPadding(10).withAlign(HorizontalAlign::Left, VerticalAlign::Top));
    column->setWidth(width_);
    column->addChild(label("myriadPro", 11, 0x000000, "Open Sans: 1,500 coins"));
    column->addChild(label("myriadProSemi", 11, 0x1B3A5C, "Semibold: level 3, \u00A35 + $2 = 7"));
    column->addChild(label("myriadProBold", 11, 0xFFFFFF, "Bold: GET 50! 100%"));
    column->addChild(label("robotoBold", 11, 0xFFD42A, "Roboto Bold: <12:45> \u00C2"));
    // `addChild` returns a plain pointer to the child it took over, which lets the label be
    // adjusted once it is in the column.
    engine::Label* wrapped =
        column->addChild(label("myriadPro", 8, 0x000000,
                               "up to 200 points per correct answer, wrapped and centred in "
                               "a box as wide as the stage"));
    // The 20 units taken off are the column's padding of 10 on each side.
    wrapped->setWidth(width_ - 20);
    wrapped->setWordWrap(true);
    // The format is copied, changed and set back, so the font, size and colour chosen in `label`
    // are kept.
    engine::TextFormat centred = wrapped->format();
    centred.align = HorizontalAlign::Center;
    wrapped->setFormat(centred);
    engine::Label* spaced = column->addChild(
        label("myriadProSemi", 8, 0x7A1F1F, "letter spacing -30, missing: \u20AC\u00FC"));
    engine::TextFormat tight = spaced->format();
    // Spacing is given in thousandths of the text size. The size is already scaled, 8 * 2.13 =
    // 17.04, so the result is about -0.51 units between letters.
    tight.letterSpacing = -30 * tight.size / 1000;
    spaced->setFormat(tight);
    addChild(std::move(column));
}

// The scroller is as wide as the screen, and each page is built to that same width, so one snap
// shows exactly one page.
void UiDemoScreen::addScroller() {
    auto made = std::make_unique<engine::ScrollContainer>(width_, 250);
    made->setName("demo_scroller");
    made->setY(250);
    made->setSnapToPages(true);
    scroller_ = addChild(std::move(made));
    auto page1 = std::make_unique<engine::Sprite>();
    page1->addChild(flat(width_, 250, 0xFF8A3D));
    engine::Label* hint = page1->addChild(label("myriadProBold", 12, 0xFFFFFF, "swipe left"));
    // Not touchable, so a swipe that starts on the words is not targeted at the label.
    hint->setTouchable(false);
    hint->setPosition((width_ - hint->width()) / 2, (250 - hint->height()) / 2);
    scroller_->addItem(std::move(page1));
    auto page2 = std::make_unique<engine::Sprite>();
    // Pages are placed by hand: the second begins where the first ends.
    page2->setX(width_);
    page2->addChild(flat(width_, 250, 0x2E7D32));
    const std::uint32_t colours[] = {0xE53935, 0x8E24AA, 0x3949AB, 0x00897B, 0xFDD835,
                                     0xF4511E, 0x6D4C41, 0x546E7A, 0xD81B60};
    // `left` centres three columns and two gaps. With a width of 320 it is (320 - 222 - 12) / 2 =
    // 43, so the columns start at 43, 123 and 203.
    const float tile = 74, gap = 6, left = (width_ - 3 * tile - 2 * gap) / 2;
    for (int i = 0; i < 9; ++i) {
        // Names count from 0 and captions from 1: `button_0` shows "1".
        auto b = button("button_" + std::to_string(i), std::to_string(i + 1), colours[i]);
        b->setWidth(tile);
        b->setHeight(tile);
        // `i % 3` is the column and the integer division `i / 3` the row. Tile 5 is in column 2,
        // row 1, at y = 10 + 80 = 90. The last row ends at 244, inside the page height of 250.
        b->setPosition(left + static_cast<float>(i % 3) * (tile + gap),
                       10 + static_cast<float>(i / 3) * (tile + gap));
        tiles_.push_back(page2->addChild(std::move(b)));
    }
    scroller_->addItem(std::move(page2));
}

// The caller owns the button and decides its size; unless a width and height are set, as for the
// tiles, it is left to the button. The down skin is black at 0.4 alpha.
std::unique_ptr<engine::Button> UiDemoScreen::button(const std::string& name,
                                                     const std::string& text, std::uint32_t color) {
    auto b = std::make_unique<engine::Button>(text);
    b->setName(name);
    b->clearStyleProvider();
    b->setFlatSkin(color);
    b->setDownSkin(flat(1, 1, 0x000000, 0.4f));
    engine::TextFormat format;
    format.font = "robotoBold";
    format.size = 12 * kFontScale;
    format.color = 0xFFFFFF;
    b->setTextFormat(format);
    b->setPadding(8);
    return b;
}

void UiDemoScreen::addButtons() {
    auto row = std::make_unique<LayoutGroup>(
        Layout::horizontal(8).withAlign(HorizontalAlign::Center, VerticalAlign::Middle));
    row->setWidth(width_);
    // The scroller covers y = 250 to 500, which leaves a gap of 20 above this row.
    row->setY(520);
    auto play = button("play", "play", 0xFFB145);
    row->addChild(std::move(play));
    auto get50 = button("get50", "get 50", 0x43A047);
    auto coin = std::make_unique<Quad>(22, 22, 0xFFD700);
    get50->setIcon(std::move(coin));
    get50->setIconPosition(engine::Button::IconPosition::Right);
    get50->setTouchMargin(10);
    row->addChild(std::move(get50));
    for (int level = 1; level <= 3; ++level) {
        auto toggle = std::make_unique<engine::ToggleButton>(std::to_string(level));
        toggle->setName("level_" + std::to_string(level));
        toggle->clearStyleProvider();
        toggle->setFlatSkin(0xFFFFFF, 0.2f);
        toggle->setSelectedSkin(flat(1, 1, 0xFFB145));
        engine::TextFormat format;
        format.font = "robotoBold";
        format.size = 12 * kFontScale;
        format.color = 0xFFFFFF;
        toggle->setTextFormat(format);
        toggle->setWidth(44);
        toggle->setHeight(44);
        // The row owns the toggle and `levels_` only refers to it. `levels_` is a member, so it is
        // destroyed before the `Sprite` base and the children under it.
        levels_.addItem(row->addChild(std::move(toggle)));
    }
    // Indices count from 0, so this selects `level_2`. It must follow the loop, since the index
    // needs its item in the group.
    levels_.setSelectedIndex(1);
    addChild(std::move(row));
}

// Each call builds a new dialog and gives it to `PopUpManager` instead of `addChild`, so it does
// not become a child of this screen.
void UiDemoScreen::showPopUp() {
    auto panel = std::make_unique<engine::Sprite>();
    panel->setName("demo_popup");
    // The panel has a fixed height of 170 and does not grow with its contents, so longer text has
    // to be checked against it.
    panel->addChild(flat(280, 170, 0xFFFFFF));
    auto column = std::make_unique<LayoutGroup>(
        Layout::vertical(8).withPadding(12).withAlign(HorizontalAlign::Center, VerticalAlign::Top));
    column->setWidth(280);
    column->addChild(label("myriadProBold", 12, 0x333333, "exit pindo?"));
    engine::Label* message = column->addChild(label(
        "myriadProSemi", 8, 0x555555, "The screen under this box is dimmed and takes no touches."));
    // Fits the inner width of the column, 280 - 2 * 12 = 256.
    message->setWidth(250);
    message->setWordWrap(true);
    engine::TextFormat centred = message->format();
    centred.align = HorizontalAlign::Center;
    message->setFormat(centred);
    // An inner group makes the column treat both buttons as one centred line.
    auto buttons = std::make_unique<LayoutGroup>(Layout::horizontal(16));
    buttons->addChild(button("resume", "resume", 0x43A047));
    buttons->addChild(button("quit", "quit", 0xE53935));
    column->addChild(std::move(buttons));
    panel->addChild(std::move(column));
    engine::PopUpManager::addPopUp(std::move(panel));
}
