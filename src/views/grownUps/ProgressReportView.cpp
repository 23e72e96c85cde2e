/*
 * Shows one game's practice figures at a time and exports the recorded answers. build() stacks the
 * parts from top to bottom, each add method returning where the next one starts, and leaves the
 * texts and bars to updateView(). The chosen game is held in _game; a tap on a game button changes
 * it through showGame(), which repaints everything from a new PracticeSummary. The export works
 * apart from that choice and reports its outcome in a line below its button.
 */
#include "views/grownUps/ProgressReportView.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/display/Stage.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FileExport.h"
#include "engine/runtime/Services.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "models/GameTable.h"
#include "models/PracticeCsv.h"
#include "models/PracticeRecord.h"
#include "models/PracticeSummary.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/grownUps/PracticeChart.h"
#include "views/menu/MenuLayout.h"

namespace {
constexpr float kButtonSize = 6;
constexpr float kTextSize = 6;
constexpr float kListSize = 5.5f;
constexpr float kGap = 4;             // stage units
constexpr float kChartHeight = 0.1f;  // of the stage height
constexpr int kGamesPerRow = 4;
constexpr std::uint32_t kOffColor = MenuLayout::BAND_COLOR;
constexpr std::uint32_t kOnColor = 0xFFD42A;
constexpr std::uint32_t kOnText = MenuLayout::BACKGROUND_COLOR;

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }

// Milliseconds of wall time, or 0 when no clock service is set, so callers need no check of their
// own.
std::int64_t wallNow() {
    const engine::Clock* clock = engine::services().clock;
    return clock ? clock->wallMs() : 0;
}

engine::TextFormat buttonFormat(std::uint32_t color) {
    engine::TextFormat format;
    format.font = Fonts::myriadProBold;
    format.size = kButtonSize * fontScale();
    format.color = color;
    format.align = engine::HorizontalAlign::Center;
    format.verticalAlign = engine::VerticalAlign::Middle;
    return format;
}

std::unique_ptr<engine::Label> text(const std::string& name, float size, float width) {
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, size * fontScale(), {},
                                                  0xFFFFFF, "left", width);
    label->setName(name);
    label->setWordWrap(true);
    label->setTouchable(false);
    return label;
}

// The average is cut to one decimal, so 3.27 reads "3.3 s each"; snprintf() keeps to the buffer's
// 32 bytes however large the number is.
std::string totalsLine(const char* span, const PracticeSummary::Totals& totals) {
    char average[32];
    std::snprintf(average, sizeof average, "%.1f", totals.averageSeconds());
    return std::string(span) + ": " + std::to_string(totals.asked) + " asked, " +
           std::to_string(totals.right) + " right first time, " + average + " s each";
}

// Puts the line break before each entry but the first, so the text has no empty line at its end.
// An empty list gives the `none` words instead of a blank space under the heading.
std::string lines(const std::vector<PracticeSummary::Fact>& facts,
                  std::string (*line)(const PracticeSummary::Fact&), const char* none) {
    if (facts.empty()) return none;
    std::string text;
    for (const PracticeSummary::Fact& fact : facts) text += (text.empty() ? "" : "\n") + line(fact);
    return text;
}

// The button's words for a game: the Mixed Bag's title is the mascot's name.
std::string gameWords(const GameTable::Row& row) {
    // Wrapped in std::string so that the ids are compared by their text, not by address.
    return row.subjectId == std::string(GameTable::MIXED_BAG.subjectId) ? "mixed bag" : row.title;
}
}  // namespace

// Addition is the game shown first. _game is set before anything is built, so the first
// updateView() has a game to sum up.
ProgressReportView::ProgressReportView() : _game(GameTable::ADDITION.subjectId) {
    setName("progressReportView");
}

void ProgressReportView::build() {
    const float width = stage()->stageWidth();
    _back = MenuLayout::addHeader(*this, "report", "practice report", [this] {
        SoundManager::getInstance().playSoundOnceById("BackButton");
        setVisible(false);
    });
    float top = addGameButtons(MenuLayout::contentTop(width) - kGap);
    top = addStats(top);
    top = addChart(top);
    // The facts go in first, as the inner call; the position they return is where the export
    // button goes.
    addExport(addFacts(top));
    // Comes last because it writes to the stats, the chart and both lists, which must all exist by
    // then.
    updateView();
}

float ProgressReportView::addGameButtons(float top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    // Four buttons and three gaps share the width: 288 units between the margins, less 12 for the
    // gaps, give 69 each.
    const float each = (stage.stageWidth() - 2 * margin - (kGamesPerRow - 1) * kGap) / kGamesPerRow;
    const float height = GameStyle::MIN_TOUCH;
    for (std::size_t i = 0; i < GameTable::ROWS.size(); ++i) {
        const GameTable::Row& row = *GameTable::ROWS[i];
        auto button = std::make_unique<engine::Button>(gameWords(row));
        button->clearStyleProvider();
        button->setName(std::string("reportGame_") + row.subjectId);
        button->setWidth(each);
        button->setHeight(height);
        const auto column = static_cast<float>(i % kGamesPerRow);
        const auto line = static_cast<float>(i / kGamesPerRow);
        button->setPosition(margin + column * (each + kGap), top + line * (height + kGap));
        engine::Button* added = addChild(std::move(button));
        // The listener gets its own copy of the id, as it runs long after this loop has ended.
        const std::string subject = row.subjectId;
        engine::Handle tap =
            added->addEventListener(engine::kEventTriggered, [this, subject](engine::Event&) {
                SoundManager::getInstance().playSoundOnceById("Click");
                showGame(subject);
            });
        _games.push_back({subject, added, std::move(tap)});
    }
    // Rounds up so that a part-filled last row still gets its height: 8 games take 2 rows, 9 take
    // 3.
    const auto rows =
        static_cast<float>((GameTable::ROWS.size() + kGamesPerRow - 1) / kGamesPerRow);
    return top + rows * (height + kGap) + kGap;
}

float ProgressReportView::addStats(float top) {
    const float margin = MenuLayout::margin(stage()->stageWidth());
    auto stats = text("reportStats", kTextSize, stage()->stageWidth() - 2 * margin);
    // These two lines are overwritten by updateView(); they are here so that the height read below
    // leaves room for the two lines to come.
    stats->setText("last 7 days\nlast 30 days");
    stats->setPosition(margin, top);
    _stats = addChild(std::move(stats));
    return top + _stats->height() + kGap;
}

float ProgressReportView::addChart(float top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float width = stage.stageWidth() - 2 * margin;
    auto caption = text("reportChartCaption", kListSize, width);
    caption->setText("questions a day, the last 30 days");
    caption->setPosition(margin, top);
    // The caption's height is added first, so the chart starts right under it, without a gap.
    top += addChild(std::move(caption))->height();
    auto chart =
        std::make_unique<PracticeChart>(width, stage.stageHeight() * kChartHeight, CHART_DAYS);
    chart->setPosition(margin, top);
    _chart = addChild(std::move(chart));
    return top + _chart->height() + 2 * kGap;
}

float ProgressReportView::addFacts(float top) {
    const float margin = MenuLayout::margin(stage()->stageWidth());
    // Two columns with one gap between them: 204 units give 100 each, and the second starts 104 to
    // the right of the margin.
    const float half = (stage()->stageWidth() - 2 * margin - kGap) / 2;
    float listTop = top;
    for (const auto& [heading, x] : {std::pair<const char*, float>{"most missed", margin},
                                     {"most improved", margin + half + kGap}}) {
        auto label = text("", kTextSize, half);
        label->setText(heading);
        label->setPosition(x, top);
        // Both lists start under the heading measured last; the two headings share one size and
        // width.
        listTop = top + addChild(std::move(label))->height();
    }
    auto missed = text("reportMissed", kListSize, half);
    missed->setPosition(margin, listTop);
    _missed = addChild(std::move(missed));
    auto improved = text("reportImproved", kListSize, half);
    improved->setPosition(margin + half + kGap, listTop);
    _improved = addChild(std::move(improved));
    // Room for the ten lines of each list.
    auto room = text("", kListSize, half);
    // This label is only measured and then dropped, never added to the view. The lists themselves
    // are still empty here, so their own heights could not tell how much space to keep.
    room->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    return listTop + room->height() + kGap;
}

void ProgressReportView::addExport(float top) {
    const engine::Stage& stage = *this->stage();
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float width = (stage.stageWidth() - 2 * margin) / 2;
    auto button = std::make_unique<engine::Button>("export as CSV");
    button->clearStyleProvider();
    button->setName("exportReport");
    button->setFlatSkin(kOffColor);
    button->setTextFormat(buttonFormat(0xFFFFFF));
    button->setWidth(width);
    button->setHeight(GameStyle::MIN_TOUCH);
    button->setPosition(margin, top);
    _export = addChild(std::move(button))
                  ->addEventListener(engine::kEventTriggered, [this](engine::Event&) {
                      SoundManager::getInstance().playSoundOnceById("NextButton");
                      exportCsv();
                  });
    // Stays empty until the first export, when exportCsv() writes the result into it.
    auto place = text("exportPlace", kListSize, stage.stageWidth() - 2 * margin);
    place->setPosition(margin, top + GameStyle::MIN_TOUCH + kGap);
    _exportPlace = addChild(std::move(place));
}

// The id should be one from GameTable's rows; with any other, no button is marked as chosen.
void ProgressReportView::showGame(const std::string& subjectId) {
    _game = subjectId;
    updateView();
}

void ProgressReportView::updateView() {
    // The method is public and can be called before build(); the later build() then fills
    // everything in by itself.
    if (!_stats) return;
    for (GameButton& entry : _games) {
        const bool chosen = entry.subjectId == _game;
        entry.button->setFlatSkin(chosen ? kOnColor : kOffColor);
        entry.button->setTextFormat(buttonFormat(chosen ? kOnText : 0xFFFFFF));
    }
    // Made anew on each call from the shared record and the present time, so the day counts move
    // on with the date. The same summary feeds the totals, the chart and the lists, which
    // therefore agree on what "now" is.
    PracticeSummary summary(PracticeRecord::getInstance(), _game, wallNow());
    _stats->setText(totalsLine("last 7 days", summary.lastDays(7)) + "\n" +
                    totalsLine("last 30 days", summary.lastDays(30)));
    _chart->show(summary.perDay(CHART_DAYS));
    _missed->setText(lines(summary.mostMissed(), PracticeSummary::missedLine, "none missed"));
    _improved->setText(
        lines(summary.mostImproved(), PracticeSummary::improvedLine, "nothing to compare yet"));
}

void ProgressReportView::exportCsv() {
    engine::FileExport* exports = engine::services().exports;
    // Saving files is an optional service: without it the tap still gets an answer in words, and
    // no CSV is put together.
    if (exports == nullptr) {
        _exportPlace->setText("this device cannot save files");
        return;
    }
    const std::int64_t now = wallNow();
    engine::FileExport::Result result =
        exports->save(PracticeCsv::fileName(now), "text/csv",
                      PracticeCsv::of(PracticeRecord::getInstance().answers()));
    // `where` is shown in both cases, after different words, so a failed save is not mistaken for
    // a finished one.
    _exportPlace->setText(result.saved ? "saved: " + result.where : "not saved: " + result.where);
}
