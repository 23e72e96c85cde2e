// The power-up bar as the table lays it out: a button per power-up that shows the player's count
// and runs its row's handler, and the battery that only shows its count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "models/PowerUpHandlers.h"
#include "models/PowerUpTable.h"
#include "models/UserDataModel.h"
#include "views/gameView/PowerUpBar.h"

namespace {

// Each override appends its own word, so comparing the whole list checks which handler ran, how
// often and in what order.
class RecordingHandlers : public PowerUpHandlers {
public:
    void autoAnswerHandler() override { calls.push_back("autoAnswer"); }
    void hourGlassHandler() override { calls.push_back("hourGlass"); }
    void hintHandler() override { calls.push_back("hint"); }

    std::vector<std::string> calls;
};

class PowerUpBarTest : public ::testing::Test {
protected:
    // The bar is built from the screen sprite, which exists only once the scene has taken it as a
    // child, so the bar is an optional filled in here. It is declared last and therefore destroyed
    // first, before the handlers and the scene it was built on.
    PowerUpBarTest() {
        screen = scene.stage().addChild(std::make_unique<engine::Sprite>());
        bar.emplace(*screen, handlers, 10, 30);
    }

    engine::DisplayObject& button(const PowerUpTable::Row& row) {
        // Looks the button up by its row's name among what is shown, and expects exactly one, so a
        // duplicate fails with that name.
        std::vector<engine::DisplayObject*> shown = scene.shownNamed(row.name);
        EXPECT_EQ(shown.size(), 1u) << row.name;
        return *shown.front();
    }

    GameScene scene;
    RecordingHandlers handlers;
    engine::Sprite* screen = nullptr;
    std::optional<PowerUpBar> bar;
};

TEST_F(PowerUpBarTest, EachButtonRunsItsRowsHandlerAndTheBatteryNone) {
    const struct {
        const PowerUpTable::Row& row;
        std::vector<std::string> calls;
    } cases[] = {
        {PowerUpTable::SKIP, {"autoAnswer"}},
        {PowerUpTable::HOUR_GLASS, {"hourGlass"}},
        {PowerUpTable::HINT, {"hint"}},
        {PowerUpTable::BATTERY, {}},
    };
    bar->layOut({20, 500, 320, 30}, 10, scene.stage().stageHeight());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.name);
        // One bar serves all the cases, so the list is emptied to keep an earlier tap out of the
        // next comparison.
        handlers.calls.clear();
        // A row with no expected call must also refuse the tap: for the battery the list is empty,
        // so tap() has to return false.
        EXPECT_EQ(scene.tap(c.row.name), !c.calls.empty());
        EXPECT_EQ(handlers.calls, c.calls);
    }
}

TEST_F(PowerUpBarTest, CountsComeFromThePlayerDocumentAndFollowEachChange) {
    UserDataModel& data = UserDataModel::getInstance();
    bar->refresh();
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) {
        EXPECT_EQ(scene.textOf(std::string(row->name) + "Count"), "3") << row->name;
    }
    // Every count starts at 3, so one hint less gives 2 and nine batteries more give 12. Both are
    // read before refresh() is called again.
    data.removeABonus(PowerUpTable::HINT.key);
    data.addBonus(9, PowerUpTable::BATTERY.key);
    EXPECT_EQ(scene.textOf("hintCount"), "2") << "shown at once, without a refresh";
    EXPECT_EQ(scene.textOf("batteryCount"), "12");
    // A refresh after the changes must read the same numbers, not apply them a second time, and
    // the untouched bulb stays at 3.
    bar->refresh();
    EXPECT_EQ(scene.textOf("hintCount"), "2");
    EXPECT_EQ(scene.textOf("batteryCount"), "12");
    EXPECT_EQ(scene.textOf("bulbCount"), "3");
}

TEST_F(PowerUpBarTest, ButtonsRunFromTheBarsLeftEdgeAndTheLastEndsAtItsRight) {
    bar->refresh();
    const engine::Rect timerBar{20, 500, 320, 30};
    const float stageHeight = scene.stage().stageHeight();
    bar->layOut(timerBar, 10, stageHeight);
    float x = timerBar.x;
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) {
        SCOPED_TRACE(row->name);
        engine::DisplayObject& shown = button(*row);
        EXPECT_GE(shown.height(), 48);
        // The space under the bar starts at 500 + 30 = 530. The gap above a button must be half of
        // what its height leaves there: a button 48 high in a space of 100 would start 26 below
        // the bar.
        const float below = stageHeight - (timerBar.y + timerBar.height);
        EXPECT_FLOAT_EQ(shown.y() - (timerBar.y + timerBar.height), (below - shown.height()) / 2);
        // The last button is held to the bar's right end, 20 + 320 = 340, and not to the running
        // x, so any spare width falls just before it.
        if (row == PowerUpTable::ROWS.back()) {
            EXPECT_FLOAT_EQ(shown.x() + shown.width(), timerBar.x + timerBar.width);
        } else {
            EXPECT_FLOAT_EQ(shown.x(), x);
            // The 10 is the gap given to layOut and must change with it. Buttons 48 wide would
            // start at 20, 78 and 136.
            x += shown.width() + 10;
        }
    }
}

}  // namespace
