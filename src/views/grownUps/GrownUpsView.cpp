/*
 * Builds the settings corner as one column of rows and keeps its buttons in step with the stored
 * settings. build() runs once the view is on a stage and hands a running top edge from one row
 * maker to the next. A tap on a setting's button writes to the shared SettingsManager and leaves
 * the button alone; updateView(), run at the end of build() and on SETTINGS_UPDATE, repaints the
 * controls from the stored values. The last row leads to the children's page, the report and the
 * alert that guards starting again.
 */
#include "views/grownUps/GrownUpsView.h"

#include <algorithm>
#include <utility>

#include "engine/display/Stage.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "events/AppEvent.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"
#include "views/grownUps/ChildrenView.h"
#include "views/menu/MenuLayout.h"

namespace {
constexpr float kCaptionSize = 8;
constexpr float kControlSize = 8;
constexpr float kKeptSize = 7;
constexpr float kRowHeight = 0.07f;  // of the stage height
constexpr float kRowGap = 4;         // stage units
constexpr float kButtonGap = 4;      // stage units
// Share of the width between the margins: of 200 units the caption gets 90 and the controls the
// other 110.
constexpr float kCaptionShare = 0.45f;
constexpr std::uint32_t kOffColor = MenuLayout::BAND_COLOR;
constexpr std::uint32_t kOnColor = 0xFFD42A;
constexpr std::uint32_t kOnText = MenuLayout::BACKGROUND_COLOR;
constexpr std::uint32_t kAlertColor = 0x3D4080;

SettingsManager& settings() { return SettingsManager::getInstance(); }
float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }

// Takes the size before font scaling and multiplies it here, so callers must pass the plain
// constants; scaling them first would apply the factor twice.
engine::TextFormat textFormat(const std::string& font, float size, std::uint32_t color,
                              engine::HorizontalAlign align) {
    engine::TextFormat format;
    format.font = font;
    format.size = size * fontScale();
    format.color = color;
    format.align = align;
    format.verticalAlign = engine::VerticalAlign::Middle;
    return format;
}

engine::TextFormat controlFormat(std::uint32_t color) {
    return textFormat(Fonts::myriadProBold, kControlSize, color, engine::HorizontalAlign::Center);
}

// A caption or a note, left-aligned and centred on its row's height.
std::unique_ptr<engine::Label> rowText(const std::string& text, float size, float width,
                                       float height) {
    auto label = std::make_unique<engine::Label>(
        text, textFormat(Fonts::myriadProSemi, size, 0xFFFFFF, engine::HorizontalAlign::Left));
    label->clearStyleProvider();
    label->setWidth(width);
    label->setHeight(height);
    label->setTouchable(false);
    return label;
}

std::string onOff(bool on) { return on ? "on" : "off"; }

std::string volumeText(int step) {
    return std::to_string(step) + " of " + std::to_string(SettingsVO::VOLUME_STEPS);
}

// Zero stands for no limit, and updateView() relies on the same meaning when it leaves the button
// in its off colour.
std::string limitText(int minutes) {
    return minutes == 0 ? "off" : std::to_string(minutes) + " minutes";
}

// The step after `step`, from the top back to the first.
int nextStep(int step) { return step % SettingsVO::VOLUME_STEPS + 1; }

// Walks DAILY_LIMITS in table order and wraps at its end. If the table were 10, 20, 30, then 10
// would give 20 and 30 would give 10; a stored value that is not in the table, such as 25, would
// also restart at 10.
int nextLimit(int minutes) {
    const auto& limits = SettingsVO::DAILY_LIMITS;
    const auto* at = std::find(std::begin(limits), std::end(limits), minutes);
    // The not-found test has to come first: it keeps `at + 1` from being formed beyond the end of
    // the table.
    return at == std::end(limits) || at + 1 == std::end(limits) ? limits[0] : *(at + 1);
}
}  // namespace

GrownUpsView::GrownUpsView() { setName("grownUpsView"); }

// The buttons for settings get no label while their rows are made, so the closing updateView() is
// what first fills them in. The listener is added after the rows, when every control that
// updateView() writes to exists.
void GrownUpsView::build() {
    const float width = stage()->stageWidth();
    _back = MenuLayout::addHeader(*this, "grownUps", "grown-ups", [this] { close(); });
    // The content starts one row gap higher than the menu's usual content top, which leaves the
    // rows a little more height.
    float top = addKeptLine(MenuLayout::contentTop(width) - kRowGap);
    addSoundRows(top);
    addPlayRows(top);
    addLimitRow(top);
    addEndRow(top);
    _settingsUpdate = settings().addEventListener(AppEvent::SETTINGS_UPDATE,
                                                  [this](engine::Event&) { updateView(); });
    updateView();
}

// Works out the row's geometry, adds the caption if there is one, then runs `controls` at once,
// before returning; the callers' lambdas may therefore assign members that are read straight after
// the call. The result is the top of the next row: with a top of 100 and a row 40 high it is 144.
float GrownUpsView::addRow(const std::string& caption, float top, RowControls controls,
                           engine::Label** captionLabel) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float width = stage.stageWidth() - 2 * margin;
    // A share of the stage height, but never less than the smallest touch size, so on a low stage
    // the rows stop shrinking and the column takes a larger part of the height.
    const float height = std::max(GameStyle::MIN_TOUCH, stage.stageHeight() * kRowHeight);
    const float captionWidth = caption.empty() ? 0 : width * kCaptionShare;
    if (!caption.empty()) {
        auto label = rowText(caption, kCaptionSize, captionWidth, height);
        label->setPosition(margin, top);
        engine::Label* added = addChild(std::move(label));
        // The label now belongs to the display list; the caller only gets a pointer to look at and
        // change it, and must not delete it.
        if (captionLabel) *captionLabel = added;
    }
    controls(margin + captionWidth, width - captionWidth, top, height);
    return top + height + kRowGap;
}

// Makes a button in the off colours, adds it and wires its tap. It sets no label: that is left to
// updateView() for settings and to the caller for buttons with fixed words. The view's child list
// owns the button, so the returned pointer is for use only.
engine::Button* GrownUpsView::addButton(const std::string& name, float x, float y, float width,
                                        float height, std::function<void()> action) {
    auto button = std::make_unique<engine::Button>();
    button->clearStyleProvider();
    button->setFlatSkin(kOffColor);
    button->setTextFormat(controlFormat(0xFFFFFF));
    button->setWidth(width);
    button->setHeight(height);
    button->setName(name);
    button->setPosition(x, y);
    engine::Button* added = addChild(std::move(button));
    engine::Handle tap = added->addEventListener(
        engine::kEventTriggered, [action = std::move(action)](engine::Event&) {
            // The click is requested before the action runs, so a tap that switches sound effects
            // off still asks for its click under the old setting.
            SoundManager::getInstance().playSoundOnceById("Click");
            action();
        });
    _controls.push_back({added, std::move(tap)});
    return added;
}

// `top` is both input and output: each addRow() result becomes the start of the next row, and the
// caller finds the first free position in it afterwards.
void GrownUpsView::addSoundRows(float& top) {
    top = addRow("sound effects", top, [this](float x, float w, float y, float h) {
        _soundEffects = addButton("soundEffects", x, y, w, h, [] {
            // The current value is read at the time of the tap, not captured when the button is
            // made, so the toggle stays right if the setting changed elsewhere in between.
            settings().setSoundEffects(!settings().settings().soundEffects);
            SoundManager::getInstance().applyVolumes();
        });
    });
    top = addRow("music volume", top, [this](float x, float w, float y, float h) {
        _musicVolume = addButton("musicVolume", x, y, w, h, [] {
            // The steps run from 1 to VOLUME_STEPS and then start over, so one button reaches
            // every step and the top step is followed by 1, not by silence.
            settings().setMusicVolume(nextStep(settings().settings().musicVolume));
            SoundManager::getInstance().applyVolumes();
        });
    });
    top = addRow("effects volume", top, [this](float x, float w, float y, float h) {
        _effectsVolume = addButton("effectsVolume", x, y, w, h, [] {
            settings().setEffectsVolume(nextStep(settings().settings().effectsVolume));
        });
    });
}

void GrownUpsView::addPlayRows(float& top) {
    top = addRow("", top, [this](float x, float w, float y, float h) {
        // Three equal buttons with two gaps between them: a width of 308 gives 100 each, with left
        // edges at 0, 104 and 208 from x.
        const float each = (w - 2 * kButtonGap) / 3;
        // The tap action keeps `value` as a pointer, not as a copy of the text, so only strings
        // that outlive the button may be passed, as the SettingsVO constants do.
        auto pace = [this, each, y, h](const char* value, float left) {
            return addButton(std::string("pace_") + value, left, y, each, h,
                             [value] { settings().setPace(value); });
        };
        _standard = pace(SettingsVO::PACE_STANDARD, x);
        _relaxed = pace(SettingsVO::PACE_RELAXED, x + each + kButtonGap);
        _unhurried = pace(SettingsVO::PACE_UNHURRIED, x + 2 * (each + kButtonGap));
    });
    top = addRow("show the answer", top, [this](float x, float w, float y, float h) {
        _showAnswer = addButton("showAnswer", x, y, w, h, [] {
            settings().setShowAnswer(!settings().settings().showAnswer);
        });
    });
    top = addRow("clearer keys", top, [this](float x, float w, float y, float h) {
        _clearKeys = addButton("clearKeys", x, y, w, h,
                               [] { settings().setClearKeys(!settings().settings().clearKeys); });
    });
}

void GrownUpsView::addLimitRow(float& top) {
    // The caption tells today's play; once the limit is reached a second button reopens the
    // tiles beside the limit's.
    auto controls = [this](float x, float w, float y, float h) {
        // The full width is remembered because updateView() switches the limit button between this
        // width and half of it, and could not recover it from a narrowed button.
        _limitWidth = w;
        _dailyLimit = addButton("dailyLimit", x, y, w, h, [] {
            settings().setDailyLimitMinutes(nextLimit(settings().settings().dailyLimitMinutes));
        });
        // With a width of 204 each half is 100 and the reopen button starts at x + 104. Until the
        // limit is reached the limit button covers that place too, so the two must never both be
        // shown at full width.
        const float half = (w - kButtonGap) / 2;
        _reopen = addButton("reopenTiles", x + half + kButtonGap, y, half, h,
                            [] { settings().reopenToday(); });
        _reopen->setLabel("reopen today");
    };
    // addRow() sets _playedToday before it returns because the caption is not empty; with an empty
    // one the next line would use a null pointer.
    top = addRow("daily limit", top, controls, &_playedToday);
    _playedToday->setName("playedToday");
}

// Lays out its three buttons itself with the margin and height rules of addRow(). Their labels are
// fixed here, since they show no setting and updateView() leaves them alone.
void GrownUpsView::addEndRow(float& top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float height = std::max(GameStyle::MIN_TOUCH, stage.stageHeight() * kRowHeight);
    const float each = (stage.stageWidth() - 2 * margin - 2 * kButtonGap) / 3;
    addButton("grownUpsChildren", margin, top, each, height, [this] {
        showChildren();
    })->setLabel("children");
    addButton("progressReport", margin + each + kButtonGap, top, each, height, [this] {
        showReport();
    })->setLabel("report");
    addButton("startAgain", margin + 2 * (each + kButtonGap), top, each, height, [this] {
        confirmStartAgain();
    })->setLabel("start again");
    top += height + kRowGap;
}

// Width, wrapping and text are all set before the height is read, so the first row starts below
// the last wrapped line, however many lines the text takes.
float GrownUpsView::addKeptLine(float top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    auto line = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kKeptSize * fontScale(), {},
                                                 0xFFFFFF, "left", stage.stageWidth() - 2 * margin);
    line->setName("keptLine");
    line->setWordWrap(true);
    line->setText(KEPT_LINE);
    line->setTouchable(false);
    line->setPosition(margin, top);
    return top + addChild(std::move(line))->height() + kRowGap;
}

void GrownUpsView::updateView() {
    // The method is public and may be called before build() has run. The controls are made
    // together in build(), so this one pointer tells whether they exist.
    if (!_soundEffects) return;
    const SettingsVO& now = settings().settings();
    showSelected(_soundEffects, now.soundEffects, onOff(now.soundEffects));
    // A volume has no on or off state, so these two buttons stay in the off colours and only their
    // words change.
    showSelected(_musicVolume, false, volumeText(now.musicVolume));
    showSelected(_effectsVolume, false, volumeText(now.effectsVolume));
    // At most one of the three pace buttons lights up; a stored pace that matches none leaves all
    // three in the off colours.
    showSelected(_standard, now.pace == SettingsVO::PACE_STANDARD, "standard");
    showSelected(_relaxed, now.pace == SettingsVO::PACE_RELAXED, "relaxed x2");
    showSelected(_unhurried, now.pace == SettingsVO::PACE_UNHURRIED, "unhurried x3");
    showSelected(_showAnswer, now.showAnswer, onOff(now.showAnswer));
    showSelected(_clearKeys, now.clearKeys, onOff(now.clearKeys));
    showSelected(_dailyLimit, now.dailyLimitMinutes != 0, limitText(now.dailyLimitMinutes));
    // This replaces the whole caption given in addLimitRow(), which is why the first line is
    // repeated here.
    _playedToday->setText(
        "daily limit\ntoday: " + std::to_string(settings().playedTodaySeconds() / 60) + " min");
    const bool reached = settings().isDailyLimitReached();
    _reopen->setVisible(reached);
    // The width changes together with the visibility of the reopen button: half when both stand
    // side by side, full when the limit button is alone.
    _dailyLimit->setWidth(reached ? (_limitWidth - kButtonGap) / 2 : _limitWidth);
}

// Skin and text colour are set as a pair, so that the words stay readable on either background.
void GrownUpsView::showSelected(engine::Button* button, bool selected, const std::string& label) {
    button->setFlatSkin(selected ? kOnColor : kOffColor);
    button->setTextFormat(controlFormat(selected ? kOnText : 0xFFFFFF));
    button->setLabel(label);
}

void GrownUpsView::confirmStartAgain() {
    // A non-null _alert means the question is still open, so further taps cannot stack a second
    // alert or add more tap handles.
    if (_alert) return;
    std::vector<std::unique_ptr<engine::Button>> buttons;
    const float width = stage()->stageWidth();
    for (const char* name : {AlertView::YES_NAME, AlertView::NO_NAME}) {
        auto button = ViewHelper::getIconButton(std::string(name) + ".png", width, 0.2);
        button->setName(name);
        // The names are C strings, so one side is wrapped in std::string to compare the text and
        // not the addresses. The listener keeps only the resulting flag.
        const bool yes = std::string(name) == AlertView::YES_NAME;
        // The listener is added while the button is still owned here; the button itself then moves
        // on to the alert.
        _alertTaps.push_back(button->addEventListener(
            engine::kEventTriggered, [this, yes](engine::Event&) { startAgain(yes); }));
        buttons.push_back(std::move(button));
    }
    auto alert =
        std::make_unique<AlertView>(START_AGAIN_MESSAGE, kAlertColor, "", "", std::move(buttons));
    alert->setName("startAgainAlert");
    _alert = engine::PopUpManager::addPopUp(std::move(alert), true, true);
}

// Runs from a tap on either button of the alert. It closes the alert first, whatever the answer,
// and only then touches the progress.
void GrownUpsView::startAgain(bool yes) {
    _alertTaps.clear();
    if (_alert && engine::PopUpManager::isPopUp(_alert)) {
        // The tap being handled came from a button inside this alert, so the alert is taken off
        // now but disposed of later, when the event is done with it.
        engine::disposeLater(engine::PopUpManager::removePopUp(_alert));
    }
    // Cleared before the early returns; otherwise confirmStartAgain() would refuse to ask again.
    _alert = nullptr;
    if (!yes) {
        SoundManager::getInstance().playSoundOnceById("BackButton");
        return;
    }
    SoundManager::getInstance().playSoundOnceById("NextButton");
    // Success needs no message. On failure a separate notice appears, which is not stored in
    // _alert because there is no answer to wait for.
    if (UserDataModel::getInstance().startAgain()) return;
    auto failed = std::make_unique<AlertView>(START_AGAIN_FAILED, kAlertColor);
    failed->setName("startAgainFailed");
    engine::PopUpManager::addPopUp(std::move(failed), true, true);
}

void GrownUpsView::showChildren() { _children.showOn(*this).setVisible(true); }

// The factory that _children calls to make its page. The page only reports that its back button
// was tapped; hiding it is done here, by its holder.
std::unique_ptr<ChildrenView> GrownUpsView::makeChildrenView() {
    auto view = std::make_unique<ChildrenView>();
    _childrenBack = view->addEventListener(ChildrenView::BACK_CLICK,
                                           [this](engine::Event&) { _children.hide(); });
    return view;
}

void GrownUpsView::showReport() {
    ProgressReportView& report = _report.showOn(*this);
    // The report's own back button hides it with setVisible(false), so a kept report has to be
    // made visible again on each later opening.
    report.setVisible(true);
    // Answers may have been recorded since the last opening, so the figures are read afresh each
    // time.
    report.updateView();
}

void GrownUpsView::close() {
    SoundManager::getInstance().playSoundOnceById("BackButton");
    setVisible(false);
}
