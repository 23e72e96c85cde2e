/*
 * Assembles a message panel once it is on a stage, since its sizes are shares of the stage. The
 * build adds the backing quad first and then title, picture, message and button row, each noting
 * itself in the list of parts in the order it will be stacked. The widths they report decide the
 * content width, the labels are set to it, and only then is everything stacked and the quad
 * stretched behind it. Given buttons pass from the constructor through a member into the row;
 * without any, a default one is made that takes the alert down.
 */
#include "views/AlertView.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
// Limits the panel with its padding included, not the text alone.
constexpr float kMaxWidth = 0.8f;    // of the stage width
constexpr float kPadding = 0.05f;    // of the stage width
constexpr float kGap = 0.025f;       // of the stage height, between the parts
constexpr float kButtonGap = 0.05f;  // of the stage width, between buttons
constexpr double kIconFactor = 0.1;  // of the stage width
constexpr double kYesButtonFactor = 0.15;
constexpr float kTitleSize = 14;
constexpr float kMessageSize = 11;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

// Only stores its arguments and sets the name; no child exists until the build runs.
AlertView::AlertView(std::string message, std::uint32_t bg, std::string iconID, std::string title,
                     std::vector<std::unique_ptr<engine::Button>> buttons, float bgAlpha,
                     float iconWidth)
    : _message(std::move(message)),
      _bg(bg),
      _iconID(std::move(iconID)),
      _title(std::move(title)),
      _buttons(std::move(buttons)),
      _bgAlpha(bgAlpha),
      _iconWidth(iconWidth) {
    setName("alertView");
}

void AlertView::build() {
    const engine::Stage& stage = *this->stage();
    const float padding = stage.stageWidth() * kPadding;
    addPanel();
    engine::Label* title = addTitle();
    float fixedWidth = addIcon();
    engine::Label* message = addMessage();
    fixedWidth = std::max(fixedWidth, addButtonRow());

    // The text widths are read before the labels are given a width or wrapping, so they tell how
    // wide the text would like to be.
    float textWidth = std::max(title ? title->textWidth() : 0.0f, message->textWidth());
    float maxContent = stage.stageWidth() * kMaxWidth - 2 * padding;
    // On a stage 1000 wide the padding is 50 and the limit 700: text of 900 is held to 700, text
    // of 300 beside a button row of 400 gets 400. The limit applies to text only, so a wider
    // picture or row widens the panel past it.
    float contentWidth = std::max(fixedWidth, std::min(textWidth, maxContent));
    if (title) title->setWidth(contentWidth);
    message->setWidth(contentWidth);
    message->setWordWrap(true);
    // Comes last because wrapping can make the message taller, and the stacking reads heights.
    stack(contentWidth + 2 * padding, padding, stage.stageHeight() * kGap);
}

void AlertView::addPanel() {
    // One unit square for now; its real size is known only after the parts are stacked.
    auto panel = std::make_unique<engine::Quad>(1, 1, _bg);
    panel->setAlpha(_bgAlpha);
    panel->setName("alertPanel");
    addChild(std::move(panel));
}

engine::Label* AlertView::addTitle() {
    // No label joins the parts, so a missing title takes up no gap either.
    if (_title.empty()) return nullptr;
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTitleSize * fontScale(),
                                                  {}, 0xFFFFFF, "center");
    label->setText(_title);
    label->setName("alertTitle");
    engine::Label* title = addChild(std::move(label));
    _parts.push_back(title);
    return title;
}

float AlertView::addIcon() {
    const engine::Texture* texture =
        _iconID.empty() ? nullptr : AssetLoader::getInstance().assets().getTexture(_iconID);
    if (!texture) return 0;
    auto icon = std::make_unique<engine::Image>(texture);
    // A non-zero _iconWidth is used directly as a scale. Otherwise, on a stage 1000 wide, a
    // texture 200 wide gets 0.5 and shows 100 wide.
    double scale = _iconWidth != 0 ? _iconWidth
                                   : ViewHelper::getScaleToFactor(stage()->stageWidth(),
                                                                  texture->width(), kIconFactor);
    icon->setScale(static_cast<float>(scale));
    icon->setName("alertIcon");
    engine::Image* added = addChild(std::move(icon));
    _parts.push_back(added);
    return added->width();
}

engine::Label* AlertView::addMessage() {
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kMessageSize * fontScale(),
                                                  {}, 0xFFFFFF, "center");
    label->setText(_message);
    label->setName("alertMessage");
    engine::Label* message = addChild(std::move(label));
    _parts.push_back(message);
    return message;
}

float AlertView::addButtonRow() {
    if (_buttons.empty()) addDefaultButton();
    const float stageWidth = stage()->stageWidth();
    auto row = std::make_unique<engine::Sprite>();
    row->setName("alertButtons");
    float x = 0;
    for (auto& button : _buttons) {
        // Brings the button's size up to date before its width is used to place the next one.
        button->validate();
        button->setX(x);
        x += button->width() + stageWidth * kButtonGap;
        row->addChild(std::move(button));
    }
    // The row owns the buttons now; what is left here are emptied pointers.
    _buttons.clear();
    engine::Sprite* added = addChild(std::move(row));
    _parts.push_back(added);
    // The row is measured itself because x ends one gap too far: two buttons of 150 on a stage of
    // 1000 sit at 0 and 200, and x ends at 400.
    return added->width();
}

void AlertView::addDefaultButton() {
    auto yes = ViewHelper::getIconButton(DEFAULT_BUTTON, stage()->stageWidth(), kYesButtonFactor);
    // Replaces the texture's name that getIconButton gave it, so listeners need not know the
    // picture.
    yes->setName(YES_NAME);
    _dismiss = yes->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        // Removing hands back ownership of the alert. Its destruction is put off because this
        // handler runs inside an event of the alert's own button, which would otherwise be
        // destroyed while still dispatching. A null result means there is nothing to dispose of.
        if (auto self = engine::PopUpManager::removePopUp(this)) {
            engine::disposeLater(std::move(self));
        }
    });
    _buttons.push_back(std::move(yes));
}

void AlertView::stack(float width, float padding, float gap) {
    const float bottom = ViewHelper::centreColumn(_parts, width, padding, gap);
    // Relies on the panel having been added before every part; a child put beneath it would be
    // stretched in its place.
    engine::DisplayObject* panel = getChildAt(0);
    panel->setWidth(width);
    // With padding 50, gap 20 and parts 40 and 60 high, the column ends at 170 and the panel is
    // 220 high.
    panel->setHeight(bottom + padding);
}
