/*
 * Drives a number-counting text field through simulated time and checks the texts it shows, its
 * "complete" event, its counter sound and its behaviour when paused, restarted or destroyed. A
 * test adds a field to the fixture's stage, starts a sequence, advances the scene's time, then
 * reads back the text, the completion count and the sounds the scene gathered. The helpers share
 * the fixture's field pointer and completion count, so addField has to run before anything else
 * touches the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScene.h"
#include "controls/NumberSequenceTextField.h"
#include "engine/animation/LocalClock.h"
#include "utils/SoundManager.h"

namespace {

class NumberSequenceTextFieldTest : public ::testing::Test {
protected:
    // The stage owns the new field and the fixture keeps only a borrowed pointer. The completion
    // count is not cleared here, so a test that adds several fields must clear it itself.
    NumberSequenceTextField* addField(std::int32_t start, bool playSound = true) {
        field = scene.stage().addChild(std::make_unique<NumberSequenceTextField>(
            start, playSound, scene.boldFont(), 30, 0xFFFFFF, "center"));
        completions = field->addEventListener("complete", [this](engine::Event&) { ++completed; });
        return field;
    }

    // The text after each of `ticks` ticks, and the tick on which "complete" came (0: never).
    std::vector<std::string> tickThrough(int ticks, int* completedOn) {
        std::vector<std::string> shown;
        *completedOn = 0;
        for (int tick = 1; tick <= ticks; ++tick) {
            scene.advance(NumberSequenceTextField::TICK_MS);
            shown.push_back(field->text());
            // Keeps the first tick only. A count left over from an earlier field would be reported
            // as tick 1, so callers start from zero.
            if (completed > 0 && *completedOn == 0) *completedOn = tick;
        }
        return shown;
    }

    // Taking the sounds also empties the scene's list, so each call counts only the cues played
    // since the previous take.
    int counterPlays() {
        std::vector<std::string> ids = scene.takeSounds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), SoundManager::COUNTER_ID));
    }

    GameScene scene;
    NumberSequenceTextField* field = nullptr;
    int completed = 0;
    // Declared after the scene, so it is destroyed before the stage and the field it listens to.
    engine::Handle completions;
};

TEST_F(NumberSequenceTextFieldTest, CountsInTenthsAndCompletesOnTheTickThatReachesTheTarget) {
    struct Case {
        std::int32_t start, target;
        int step;
        std::vector<std::string> shown;
        int completedOn;
    };
    // The step is a tenth of the distance, cut to a whole number: 85 / 10 gives 8, so the eleventh
    // tick covers only the last 5. From 5 to 8 the tenth is 0 and a step of 1 is used. Downwards
    // the step is -480 / 10 = -48, yet the first tick already shows the target.
    const Case cases[] = {
        {0, 100, 10, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 10},
        {0, 85, 8, {"8", "16", "24", "32", "40", "48", "56", "64", "72", "80", "85"}, 11},
        {1500,
         3000,
         150,
         {"1,650", "1,800", "1,950", "2,100", "2,250", "2,400", "2,550", "2,700", "2,850", "3,000"},
         10},
        {5, 8, 1, {"6", "7", "8"}, 3},
        {500, 20, -48, {"20"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.target));
        completed = 0;
        addField(c.start);
        // The start value is shown without a thousands separator, "1500", while the counted values
        // have one, "1,650".
        EXPECT_EQ(field->text(), std::to_string(c.start));
        field->startSequence(c.target);
        EXPECT_EQ(field->step(), c.step);
        int completedOn = 0;
        std::vector<std::string> shown =
            tickThrough(static_cast<int>(c.shown.size()), &completedOn);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(completedOn, c.completedOn);
        EXPECT_EQ(completed, 1);
        // Completion moves the start value to the target, so a later sequence counts on from
        // there.
        EXPECT_EQ(field->startValue(), c.target);
        scene.advance(2000);
        EXPECT_EQ(completed, 1) << "no tick after the target";
        // The finished field leaves the stage before the next case; the pointer is stale until
        // addField sets it again.
        engine::disposeLater(field->removeFromParent());
    }
}

TEST_F(NumberSequenceTextFieldTest, TargetEqualToStartCompletesAtOnceWithoutTimerOrSound) {
    addField(40);
    scene.takeSounds();
    // Measured after the field is built, so an equal count later shows that startSequence itself
    // added no timer.
    std::size_t timersBefore = scene.host.app().timers().pendingCount();
    field->startSequence(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.host.app().timers().pendingCount(), timersBefore);
    EXPECT_EQ(counterPlays(), 0);
    EXPECT_FALSE(field->isCounting());
    EXPECT_EQ(field->text(), "40");
}

TEST_F(NumberSequenceTextFieldTest, CounterSoundPlaysForTheCountOnlyAndOnlyWhenAsked) {
    addField(0, true);
    field->startSequence(50);
    EXPECT_EQ(counterPlays(), 1);
    EXPECT_TRUE(SoundManager::getInstance().isCounterPlaying());
    scene.advance(1000);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(SoundManager::getInstance().isCounterPlaying());

    field->setPlaySound(false);
    // Counts on from 50, not 0: the step is (90 - 50) / 10 = 4, and ten ticks fill the 1000 ms
    // below.
    field->startSequence(90);
    EXPECT_EQ(counterPlays(), 0);
    scene.advance(1000);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(field->text(), "90");
}

// The tick under way when the clock paused comes after what remained of its 100 ms; the sound
// is the sound manager's to hold, so the count starts no second cue.
TEST_F(NumberSequenceTextFieldTest, OnAPausedClockItHoldsAndGoesOnFromWhereItStood) {
    engine::LocalClock screen{scene.host.app().stageClock()};
    addField(0)->setClock(&screen);
    field->startSequence(100);
    // Three ticks of 100 ms and half of the fourth, so 50 ms of that tick are left when the clock
    // pauses.
    scene.advance(350);
    EXPECT_EQ(field->text(), "30");
    screen.pause();
    scene.takeSounds();
    scene.advance(10000);
    EXPECT_EQ(field->text(), "30");
    EXPECT_EQ(completed, 0);

    screen.resume();
    scene.advance(50);
    EXPECT_EQ(field->text(), "40");
    // Ticks fall 50, 150, 250 and so on up to 550 ms after the resume; at 600 ms the text is 90,
    // and the last tick is 50 ms away.
    scene.advance(550);
    EXPECT_EQ(field->text(), "90");
    scene.advance(50);
    EXPECT_EQ(field->text(), "100");
    EXPECT_EQ(completed, 1);
    // The cue from the start was taken during the pause, so a zero here means that resuming played
    // none.
    EXPECT_EQ(counterPlays(), 0);
    // The local clock dies at the end of this body, before the fixture's scene and field, so the
    // field must let go of it first.
    field->setClock(nullptr);
}

TEST_F(NumberSequenceTextFieldTest, ANewCountDropsTheOneRunning) {
    addField(0);
    field->startSequence(1000);
    scene.advance(300);
    EXPECT_EQ(field->text(), "300");
    // The start value moves only when a count completes: this one runs from 0 again.
    field->startSequence(10);
    scene.advance(1000);
    EXPECT_EQ(field->text(), "10");
    // Only the second count reports; the dropped one would have added another completion had it
    // gone on.
    EXPECT_EQ(completed, 1);
    scene.advance(2000);
    EXPECT_EQ(completed, 1);
}

TEST_F(NumberSequenceTextFieldTest, DestroyedWhileCountingStopsItsSound) {
    addField(0);
    field->startSequence(100);
    scene.advance(200);
    ASSERT_TRUE(SoundManager::getInstance().isCounterPlaying());
    // Disposal is deferred, so the scene advances once more before the sound is checked.
    engine::disposeLater(field->removeFromParent());
    scene.advance(100);
    EXPECT_FALSE(SoundManager::getInstance().isCounterPlaying());
    scene.advance(2000);
    EXPECT_EQ(completed, 0);
}

}  // namespace
