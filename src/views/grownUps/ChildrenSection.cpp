/*
 * Shows the roster in one of two modes, the list of children or the panel for adding one, chosen
 * by `_adding`. Nothing is patched in place when the mode or the roster changes: build() throws
 * away the children and lays them out again from the roster and the typed name. The layout runs
 * downwards, with the add functions taking a top edge and returning the one for the next item.
 * Adding and removing go through the roster, which may refuse; a refusal leaves the layout
 * standing and puts the roster's error under it.
 */
#include "views/grownUps/ChildrenSection.h"

#include <algorithm>

#include "controls/LetterKeys.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "models/PindoFur.h"
#include "models/PlayerRoster.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"
#include "views/menu/MenuLayout.h"

namespace {
constexpr std::uint32_t kKeyColour = 0x5A5EA6;
constexpr float kRowHeight = 56;     // stage units
constexpr float kButtonWidth = 96;   // stage units
constexpr float kColourButton = 56;  // stage units
constexpr float kGap = 6;            // stage units
constexpr float kHeadingSize = 9;
constexpr float kTextSize = 8;

// Label sizes are multiplied by this, while row heights, button sizes and gaps stay in plain stage
// units.
float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }

// "Sam, blue" or "blue": what a grown-up reads for a child.
std::string describe(const PlayerVO& player) {
    return player.name.empty() ? player.colour : player.name + ", " + player.colour;
}

std::unique_ptr<engine::Image> furPicture(const std::string& colour, float height) {
    engine::AssetStore& assets = AssetLoader::getInstance().assets();
    const std::string texture = PindoFur::bodyTexture(colour);
    auto picture = std::make_unique<engine::Image>(
        assets.hasTexture(texture) ? assets.getTexture(texture) : nullptr);
    // Without a texture the picture stays empty and unscaled, which also avoids dividing by a zero
    // height. A texture 200 high shown at 50 gets scale 0.25.
    if (picture->texture() && picture->texture()->height() > 0) {
        picture->setScale(height / picture->texture()->height());
    }
    picture->setTouchable(false);
    return picture;
}
}  // namespace

ChildrenSection::ChildrenSection(float width) : _width(width) { setName("childrenSection"); }

// The question lives in the pop-up manager, not among this section's children, and its buttons
// call back into this object, so it must not outlast the section.
ChildrenSection::~ChildrenSection() { closeConfirmation(); }

void ChildrenSection::build() {
    removeChildren();
    // The handles and the two pointers belong to the controls just removed. The pointers stay null
    // unless the add panel is built again.
    _taps.clear();
    _keys = nullptr;
    _nameField = nullptr;
    const PlayerRoster& roster = PlayerRoster::getInstance();
    // While a child is being added the list makes room for the letter keys.
    float top = 0;
    if (!_adding) {
        for (int i = 0; i < static_cast<int>(roster.players().size()); ++i) {
            top = addChildRow(i, top);
        }
    }
    // With a full roster neither the button nor the panel appears, so the list is all there is.
    if (roster.players().size() < PlayerRoster::MAX_PLAYERS) {
        top = addAddButton(top);
        if (_adding) addAddPanel(top);
    }
}

float ChildrenSection::addHeading(const std::string& text, float top) {
    auto heading = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold,
                                                    kHeadingSize * fontScale(), {}, 0xFFFFFF);
    heading->setText(text);
    heading->setTouchable(false);
    heading->setY(top);
    return top + addChild(std::move(heading))->height() + kGap;
}

float ChildrenSection::addChildRow(int index, float top) {
    const PlayerRoster& roster = PlayerRoster::getInstance();
    const PlayerVO& player = roster.players()[static_cast<std::size_t>(index)];
    auto band = std::make_unique<engine::Quad>(_width, kRowHeight, MenuLayout::BAND_COLOR);
    band->setY(top);
    band->setTouchable(false);
    addChild(std::move(band));
    // The 6 units taken off the row height are split as 3 above and 3 below, giving a picture 50
    // high in a row of 56.
    engine::Image* picture = addChild(furPicture(player.colour, kRowHeight - 6));
    picture->setPosition(kGap, top + 3);
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kTextSize * fontScale(), {},
                                                  0xFFFFFF);
    label->setName("childRow_" + std::to_string(index));
    label->setText(describe(player) + (index == roster.current() ? " - playing now" : ""));
    label->setTouchable(false);
    // Leaves room for the picture, the button and four gaps. With a width of 300 and a picture 40
    // wide the label gets 300 - 96 - 40 - 24 = 140: it runs from 52 to at most 192, and the button
    // starts at 201.
    ViewHelper::fitToWidth(*label, _width - kButtonWidth - picture->width() - 4 * kGap);
    label->setPosition(picture->x() + picture->width() + kGap,
                       top + (kRowHeight - label->height()) / 2);
    addChild(std::move(label));
    // The last remaining child gets no button, so this section never offers to empty the roster.
    if (roster.players().size() > 1) {
        auto remove = button("removeChild_" + std::to_string(index), REMOVE_LABEL, kButtonWidth);
        remove->setPosition(_width - kButtonWidth - kGap / 2,
                            top + (kRowHeight - GameStyle::MIN_TOUCH) / 2);
        engine::Button* added = addChild(std::move(remove));
        // The handler keeps the row's index, not the child, so it holds only while the roster's
        // order stands; changed() rebuilds the rows after each addition or removal made here.
        _taps.push_back(added->addEventListener(
            engine::kEventTriggered, [this, index](engine::Event&) { askToRemove(index); }));
    }
    return top + kRowHeight + kGap;
}

float ChildrenSection::addAddButton(float top) {
    auto add = button("addChild", _adding ? CANCEL_LABEL : ADD_LABEL, _width);
    add->setY(top);
    engine::Button* added = addChild(std::move(add));
    _taps.push_back(added->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
        // Going back to the list keeps `_typedName`, so the name is there again when the panel is
        // reopened; only a successful add clears it.
        _adding = !_adding;
        build();
        // Sent although the roster is the same, because switching modes changes the section's
        // height and the host may need to lay itself out again.
        dispatchEventWith(PLAYERS_CHANGED, {}, true);
    }));
    return top + GameStyle::MIN_TOUCH + kGap;
}

float ChildrenSection::addAddPanel(float top) {
    auto field = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kHeadingSize * fontScale(),
                                                  {}, 0xFFFFFF);
    field->setName("childNameText");
    field->setTouchable(false);
    field->setY(top);
    _nameField = addChild(std::move(field));
    // The text is set before the height is read below, so the keys are placed under a label that
    // already has its content.
    showTypedName();
    top += _nameField->height() + kGap;
    auto keys = std::make_unique<LetterKeys>(_width, PlayerRoster::MAX_NAME_LENGTH, kKeyColour);
    keys->setY(top);
    _keys = addChild(std::move(keys));
    // The new keys start out empty of earlier typing, so the kept name is put back; otherwise the
    // next key would start a new name.
    _keys->setText(_typedName);
    _taps.push_back(_keys->addEventListener(LetterKeys::CHANGE, [this](engine::Event&) {
        _typedName = _keys->text();
        showTypedName();
    }));
    top += _keys->height() + kGap;
    top = addHeading("then tap their pindo's colour:", top);
    return addColourChoice(top);
}

void ChildrenSection::showTypedName() {
    // An empty name shows as "-" on screen only; `_typedName` itself stays empty and is passed to
    // the roster that way.
    _nameField->setText(std::string(NAME_PROMPT) + (_typedName.empty() ? "-" : _typedName));
}

// Offers only the furs that no child has yet, in one row: buttons 56 wide with gaps of 6 start at
// x 0, 62 and 124.
float ChildrenSection::addColourChoice(float top) {
    float x = 0;
    for (const std::string& colour : PlayerRoster::getInstance().freeColours()) {
        auto choice = std::make_unique<engine::Button>();
        choice->clearStyleProvider();
        choice->setName("colour_" + colour);
        choice->setFlatSkin(PindoFur::swatch(colour));
        choice->setIcon(furPicture(colour, kColourButton - 8));
        choice->setWidth(kColourButton);
        choice->setHeight(kColourButton);
        choice->setPosition(x, top);
        x += kColourButton + kGap;
        engine::Button* added = addChild(std::move(choice));
        // The colour is captured by copy, since the loop's reference does not last until the tap.
        _taps.push_back(added->addEventListener(engine::kEventTriggered,
                                                [this, colour](engine::Event&) { add(colour); }));
    }
    return top + kColourButton + kGap;
}

// The message is an ordinary child that is not tracked, so it stays until the next build() removes
// it with everything else.
void ChildrenSection::showMessage(const std::string& text, float top) {
    auto message = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kTextSize * fontScale(),
                                                    {}, 0xFFD23F, "left", _width);
    message->setName("childrenMessage");
    message->setText(text);
    message->setTouchable(false);
    message->setY(top);
    addChild(std::move(message));
}

void ChildrenSection::add(const std::string& colour) {
    PlayerRoster& roster = PlayerRoster::getInstance();
    // On a refusal the panel and the typed name are left as they are, so another fur can be tapped
    // at once.
    if (!roster.addPlayer(colour, _typedName)) {
        SoundManager::getInstance().playSoundOnceById("Wrong");
        // The layout starts at y 0, so the height of the bounds serves as the bottom edge of what
        // is shown.
        showMessage("not added: " + roster.lastError(), getBounds(this).height + kGap);
        return;
    }
    SoundManager::getInstance().playSoundOnceById("NextButton");
    // Both must be reset before changed(), because build() reads them to choose the mode and fill
    // in the name.
    _adding = false;
    _typedName.clear();
    changed();
}

void ChildrenSection::askToRemove(int index) {
    // Drops any question still open along with its handlers, so there is one confirmation at a
    // time.
    closeConfirmation();
    const PlayerVO& player = PlayerRoster::getInstance().players()[static_cast<std::size_t>(index)];
    std::vector<std::unique_ptr<engine::Button>> buttons;
    const float stageWidth = stage()->stageWidth();
    for (const char* name : {AlertView::YES_NAME, AlertView::NO_NAME}) {
        auto answer = ViewHelper::getIconButton(std::string(name) + ".png", stageWidth, 0.16);
        answer->setName(name);
        const bool yes = std::string(name) == AlertView::YES_NAME;
        // Listening starts before the button moves into the alert; moving the unique_ptr leaves
        // the button object where it is, so the handler stays attached.
        _confirmTaps.push_back(answer->addEventListener(
            engine::kEventTriggered,
            [this, index, yes](engine::Event&) { confirmRemove(index, yes); }));
        buttons.push_back(std::move(answer));
    }
    auto alert = std::make_unique<AlertView>(
        "remove " + describe(player) + "? their progress is kept aside on this device, not lost.",
        MenuLayout::BACKGROUND_COLOR, "", "remove a child", std::move(buttons));
    alert->setName("removeChildAlert");
    _confirmation = engine::PopUpManager::addPopUp(std::move(alert), true, true);
}

void ChildrenSection::confirmRemove(int index, bool yes) {
    // Closes the question for either answer. `index` and `yes` are copies, so they remain usable
    // after the handlers that supplied them are cleared.
    closeConfirmation();
    if (!yes) return;
    PlayerRoster& roster = PlayerRoster::getInstance();
    if (!roster.removePlayer(index)) {
        showMessage("not removed: " + roster.lastError(), getBounds(this).height + kGap);
        return;
    }
    changed();
}

void ChildrenSection::closeConfirmation() {
    _confirmTaps.clear();
    // Does nothing when no question is open, and removes the alert only if the manager still lists
    // it. Disposal is deferred because this can run from a tap on one of the alert's own buttons.
    if (_confirmation && engine::PopUpManager::isPopUp(_confirmation)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(_confirmation));
    }
    _confirmation = nullptr;
}

void ChildrenSection::changed() {
    // Rebuilding comes first, so whoever hears the event measures the new layout.
    build();
    dispatchEventWith(PLAYERS_CHANGED, {}, true);
}

std::unique_ptr<engine::Button> ChildrenSection::button(const std::string& name,
                                                        const std::string& label, float width) {
    auto made =
        ViewHelper::getPreFormattedButton(Fonts::myriadProBold, kTextSize * fontScale(), 0, label,
                                          0xFFFFFF, kKeyColour, 1, width, GameStyle::MIN_TOUCH);
    made->setName(name);
    return made;
}
