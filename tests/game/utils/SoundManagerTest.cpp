/*
 * Drives SoundManager against a recording sound service and a clock that moves when told to, so
 * starts, ends and callbacks can be checked to the millisecond. The manager keeps three things
 * apart from plain cues: one music loop, one cue with a callback and the counter tick. Pausing
 * stops them all but remembers the loop and the position of the callback cue, and resuming starts
 * those two again. A test lets time pass with advance and reads what was started with plays, which
 * empties the log, so a bare plays() discards what came before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameContext.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/RecordingSound.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/VirtualClock.h"
#include "models/UserDataModel.h"
#include "utils/AssetRoot.h"
#include "utils/SoundManager.h"

namespace {

using Play = engine::RecordingSound::Play;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // The services hold plain pointers to members of this fixture, so the destructor has to
        // clear them again.
        engine::services().clock = &clock;
        engine::services().store = &store;
        engine::services().sound = &sound;
        // Brought up before the lengths are set, so that the lengths below are the ones in force
        // during a test.
        SoundManager::getInstance();
        // Lengths of one repetition, independent of the packaged recordings.
        sound.setDuration("CountDown", 3000);
        sound.setDuration("GameOver", 2000);
        sound.setDuration("Click", 100);
        sound.setDuration("Right", 400);
        sound.setDuration("Counter", 50);
        for (const char* loop : {"MenuLoop", "GamePlayLoop", "GameOverLoop", "CostumeShopLoop"}) {
            sound.setDuration(loop, 30000, engine::SoundKind::Music);
        }
    }
    ~SoundManagerTest() override {
        // This body runs before the members are destroyed, so the global pointers do not outlive
        // what they point to.
        engine::services().sound = nullptr;
        engine::services().store = nullptr;
        engine::services().clock = nullptr;
    }

    SoundManager& manager() { return SoundManager::getInstance(); }
    void setMusic(bool on) { UserDataModel::getInstance().setPindoMusic(on); }
    // Moves time on and lets the service report the sounds that ended meanwhile.
    void advance(double ms) {
        // The clock moves first, because update goes by its time to tell which sounds have ended.
        clock.setNow(clock.nowMs() + ms);
        sound.update();
    }
    std::vector<Play> plays() { return sound.takePlays(); }

    GameContext context;
    engine::VirtualClock clock;
    engine::MemoryLocalStore store;
    // Declared after clock, which it needs for its construction.
    engine::RecordingSound sound{clock};
    engine::Lifetime owner;
};

void expectPlay(const Play& play, const std::string& id, double startMs, int repetitions,
                double volume) {
    // EXPECT rather than ASSERT, so a wrong play reports all the fields that differ.
    EXPECT_EQ(play.id, id);
    EXPECT_DOUBLE_EQ(play.startMs, startMs) << id;
    EXPECT_EQ(play.repetitions, repetitions) << id;
    EXPECT_DOUBLE_EQ(play.volume, volume) << id;
}

TEST(SoundManagerTable, HoldsEveryIdOnceWithItsPackagedSound) {
    EXPECT_EQ(SoundManager::SOUNDS.size(), 24u);
    std::set<std::string> ids, files;
    for (const auto& entry : SoundManager::SOUNDS) {
        ids.insert(entry.id);
        files.insert(entry.file);
        // Compares addresses: find hands back the entry in the table itself and not a copy.
        EXPECT_EQ(SoundManager::find(entry.id), &entry);
    }
    // Sets drop repeats, so equal sizes mean that no id and no file appears twice.
    EXPECT_EQ(ids.size(), SoundManager::SOUNDS.size());
    EXPECT_EQ(files.size(), SoundManager::SOUNDS.size());

    const std::pair<const char*, const char*> spotChecks[] = {
        {"MenuLoop", "retro_game_music"},
        {"CostumeShopLoop", "kidsrainbowgame_58s_150bpm"},
        {"CountTap", "countGame_tapClick"},
        {"NextButton", "Next_Button"},
        {"Right", "yes"},
        {"Wrong", "no"},
        {"BonusStage", "bonusQ"},
        {"LevelSwipeSound", "level_swipe"},
    };
    for (const auto& [id, file] : spotChecks) {
        ASSERT_NE(SoundManager::find(id), nullptr) << id;
        EXPECT_STREQ(SoundManager::find(id)->file, file);
    }
    // The lookup is case-sensitive, and an unknown id gives null.
    EXPECT_EQ(SoundManager::find("menuloop"), nullptr);
    EXPECT_EQ(SoundManager::find(""), nullptr);

    for (const char* loop : {"MenuLoop", "GamePlayLoop", "GameOverLoop", "CostumeShopLoop"}) {
        EXPECT_EQ(SoundManager::find(loop)->kind, engine::SoundKind::Music) << loop;
    }
    EXPECT_EQ(SoundManager::find("Counter")->kind, engine::SoundKind::Cue);
}

TEST(SoundManagerTable, EveryPackagedSoundIsInTheAssetFolder) {
    for (const auto& entry : SoundManager::SOUNDS) {
        std::string path = SoundManager::filePath(entry);
        EXPECT_EQ(path, AssetRoot::folder() + "/sounds/" + entry.file + ".ogg");
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
}

TEST_F(SoundManagerTest, PlaysEachKindWithItsSettings) {
    manager().playSoundByIdInLoop("MenuLoop");
    manager().playCounterSound();
    manager().playSoundOnceById("Click");
    manager().playSound("Right");
    manager().playSound("Wrong", 250, 3);
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [] {}});
    manager().playSoundOnceByIdWithCallback("GameOver", {owner.token(), [] {}}, 750);

    auto played = plays();
    ASSERT_EQ(played.size(), 7u);
    // A loop is a play of 500 repetitions; at 30,000 ms each that is over four hours. The counter
    // uses the same count and volume, while cues play at full volume.
    expectPlay(played[0], "MenuLoop", 0, 500, 0.4);
    expectPlay(played[1], "Counter", 0, 500, 0.4);
    expectPlay(played[2], "Click", 0, 1, 1);
    expectPlay(played[3], "Right", 0, 1, 1);
    // The optional arguments are the start position in milliseconds and the number of repetitions.
    expectPlay(played[4], "Wrong", 250, 3, 1);
    expectPlay(played[5], "CountDown", 0, 1, 1);
    expectPlay(played[6], "GameOver", 750, 1, 1);
}

TEST_F(SoundManagerTest, ANewLoopReplacesTheOldOne) {
    manager().playSoundByIdInLoop("MenuLoop");
    manager().playSoundByIdInLoop("GamePlayLoop");
    EXPECT_EQ(manager().activeLoopId(), "GamePlayLoop");
    EXPECT_EQ(sound.playingCount(), 1u);

    manager().stopSoundloop();
    EXPECT_EQ(manager().activeLoopId(), std::nullopt);
    EXPECT_EQ(sound.playingCount(), 0u);
    // Nothing to stop, nothing to restart.
    manager().stopSoundloop();
    // With the loop gone there is nothing for a pause to remember, so the log still holds just the
    // two starts.
    manager().pauseAllSound();
    manager().resumeAllSound();
    EXPECT_EQ(plays().size(), 2u);
}

TEST_F(SoundManagerTest, MusicOffStartsNoLoopAndLeavesAPlayingOneAlone) {
    manager().playSoundByIdInLoop("MenuLoop");
    setMusic(false);
    manager().playSoundByIdInLoop("GamePlayLoop");
    // The music switch has to be looked at before the old loop is stopped; the other way round
    // would leave silence.
    EXPECT_EQ(manager().activeLoopId(), "MenuLoop");
    EXPECT_EQ(sound.playingCount(), 1u);
    ASSERT_EQ(plays().size(), 1u);
}

TEST_F(SoundManagerTest, MusicOffMeansNoLoopEvenAfterAResume) {
    setMusic(false);
    manager().playSoundByIdInLoop("MenuLoop");
    EXPECT_TRUE(plays().empty());
    // A loop refused by the switch is not remembered either, so the resume has nothing to start.
    manager().pauseAllSound();
    manager().resumeAllSound();
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(manager().activeLoopId(), std::nullopt);
}

TEST_F(SoundManagerTest, CuesAndTheCounterIgnoreTheMusicSwitch) {
    setMusic(false);
    bool ended = false;
    manager().playSoundOnceById("Click");
    manager().playSound("Right");
    manager().playCounterSound();
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { ended = true; }});
    EXPECT_EQ(plays().size(), 4u);
    // The full length of CountDown, so its callback is due.
    advance(3000);
    EXPECT_TRUE(ended);
}

TEST_F(SoundManagerTest, EmptyIdsAreIgnored) {
    manager().playSoundByIdInLoop("MenuLoop");
    bool called = false;
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { called = true; }});
    plays();

    manager().playSoundByIdInLoop("");
    // An empty id must be turned away before the waiting CountDown is replaced, or the callback of
    // that cue would be lost.
    manager().playSoundOnceByIdWithCallback("", {owner.token(), [&] { called = true; }});
    manager().playSoundOnceById("");
    manager().playSound("");
    EXPECT_TRUE(plays().empty());
    // The loop and the waiting cue are untouched.
    EXPECT_EQ(manager().activeLoopId(), "MenuLoop");
    EXPECT_EQ(manager().callbackCueId(), "CountDown");
    advance(3000);
    EXPECT_TRUE(called);
}

TEST_F(SoundManagerTest, CallbackCueEndsByItselfThenIsForgotten) {
    int calls = 0;
    // Starts as a text, so that finding nullopt afterwards proves the callback ran and looked.
    std::optional<std::string> cueSeenByCallback = "unset";
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] {
                                                              ++calls;
                                                              cueSeenByCallback =
                                                                  manager().callbackCueId();
                                                          }});
    advance(2999);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    // The cue is forgotten before its callback runs, which lets a callback start another cue
    // without having it wiped afterwards.
    EXPECT_EQ(cueSeenByCallback, std::nullopt);
    advance(10000);
    EXPECT_EQ(calls, 1);
    // Nothing is left to bring back.
    plays();
    manager().pauseAllSound();
    manager().resumeAllSound();
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundManagerTest, PausedCountdownPlaysOnFromWhereItStoodAndCallsBackOnce) {
    int calls = 0;
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { ++calls; }});
    // 1200 of 3000 ms are played, so 1800 remain: after the resume nothing is due for 1799 ms, and
    // the callback comes with the next one.
    advance(1200);
    manager().pauseAllSound();
    EXPECT_EQ(sound.playingCount(), 0u);
    // While paused the cue keeps its id and position, as the resume needs both.
    EXPECT_EQ(manager().callbackCueId(), "CountDown");
    EXPECT_DOUBLE_EQ(*manager().callbackCuePosition(), 1200);

    // However long the app stays in the background, the cue does not end there.
    advance(60000);
    EXPECT_EQ(calls, 0);

    plays();
    manager().resumeAllSound();
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    expectPlay(played[0], "CountDown", 1200, 1, 1);

    advance(1799);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    advance(10000);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ASecondPauseKeepsWhereTheCueStood) {
    // The back key pauses again while the exit confirmation is already up.
    int calls = 0;
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { ++calls; }});
    advance(500);
    manager().pauseAllSound();
    // These 700 ms pass while paused. Taking the position anew at the second pause would give 1200
    // in place of 500.
    advance(700);
    manager().pauseAllSound();
    EXPECT_DOUBLE_EQ(*manager().callbackCuePosition(), 500);
    plays();
    manager().resumeAllSound();
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_DOUBLE_EQ(played[0].startMs, 500);
    advance(2500);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, CueStartedFromAPositionPausesAtItsOwnPosition) {
    int calls = 0;
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { ++calls; }}, 1000);
    advance(400);
    manager().pauseAllSound();
    // The start offset counts: 1000 plus the 400 played. That leaves 1600 ms of the 3000.
    EXPECT_DOUBLE_EQ(*manager().callbackCuePosition(), 1400);
    manager().resumeAllSound();
    advance(1599);
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ASecondCallbackCueSilencesTheFirstForGood) {
    int first = 0, second = 0;
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [&] { ++first; }});
    advance(1000);
    // Starting a callback cue stops the one before it and drops its callback.
    manager().playSoundOnceByIdWithCallback("GameOver", {owner.token(), [&] { ++second; }});
    EXPECT_EQ(sound.playingCount(), 1u);
    EXPECT_EQ(manager().callbackCueId(), "GameOver");
    advance(2000);
    EXPECT_EQ(second, 1);
    // CountDown would have ended at 3000 ms, the very moment GameOver ends, so the extra time
    // leaves room for a late callback to show.
    advance(10000);
    EXPECT_EQ(first, 0);
}

TEST_F(SoundManagerTest, ACallbackMayStartTheNextCallbackCue) {
    int gameOverEnds = 0;
    manager().playSoundOnceByIdWithCallback(
        "CountDown", {owner.token(), [&] {
                          // Runs inside sound.update, while the end of CountDown is being
                          // reported. GameOver therefore starts at 3000 ms and ends 2000 ms later.
                          manager().playSoundOnceByIdWithCallback(
                              "GameOver", {owner.token(), [&] { ++gameOverEnds; }});
                      }});
    advance(3000);
    EXPECT_EQ(manager().callbackCueId(), "GameOver");
    advance(2000);
    EXPECT_EQ(gameOverEnds, 1);
    EXPECT_EQ(manager().callbackCueId(), std::nullopt);
}

TEST_F(SoundManagerTest, ALoopComesBackFromItsBeginningAfterAPause) {
    manager().playSoundByIdInLoop("GamePlayLoop");
    advance(12000);
    manager().pauseAllSound();
    EXPECT_EQ(sound.playingCount(), 0u);
    // The id stays although nothing plays; it tells the resume which loop to start.
    EXPECT_EQ(manager().activeLoopId(), "GamePlayLoop");
    plays();

    manager().resumeAllSound();
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    // From 0 and not from 12000: unlike a callback cue, a loop does not take up its old position.
    expectPlay(played[0], "GamePlayLoop", 0, 500, 0.4);
    EXPECT_EQ(sound.playingCount(), 1u);
}

TEST_F(SoundManagerTest, MusicSwitchedOffDuringAPauseKeepsTheLoopSilentOnResume) {
    manager().playSoundByIdInLoop("MenuLoop");
    manager().pauseAllSound();
    // The resume asks the switch again, so a loop remembered while music was on stays silent.
    setMusic(false);
    plays();
    manager().resumeAllSound();
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(sound.playingCount(), 0u);
}

TEST_F(SoundManagerTest, PauseStopsTheCounterAndResumeLeavesItToTheScoreCounter) {
    manager().playCounterSound();
    EXPECT_TRUE(manager().isCounterPlaying());
    manager().pauseAllSound();
    // Unlike the loop and the callback cue, the counter is dropped by a pause, so a resume cannot
    // bring it back.
    EXPECT_FALSE(manager().isCounterPlaying());
    EXPECT_EQ(sound.playingCount(), 0u);
    plays();

    manager().resumeAllSound();
    EXPECT_TRUE(plays().empty());
    EXPECT_FALSE(manager().isCounterPlaying());

    // The score counter's own resume starts the tick again.
    manager().playCounterSound();
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    expectPlay(played[0], "Counter", 0, 500, 0.4);
}

TEST_F(SoundManagerTest, TheCounterRestartsRatherThanDoubling) {
    manager().playCounterSound();
    // The running tick is stopped before another starts, so the single stop below is enough to
    // silence it.
    manager().playCounterSound();
    EXPECT_EQ(sound.playingCount(), 1u);
    manager().stopCounterSound();
    EXPECT_EQ(sound.playingCount(), 0u);
    EXPECT_FALSE(manager().isCounterPlaying());
    // Stopping when nothing ticks must do no harm.
    manager().stopCounterSound();
}

TEST_F(SoundManagerTest, StopSoundStopsOnlyTheLastPlayedCue) {
    // Much longer than Right's 400 ms, so Wrong would still be playing when Right ends, had it not
    // been stopped.
    sound.setDuration("Wrong", 5000);
    int rightEnds = 0, wrongEnds = 0;
    manager().playSound("Right", 0, 1, {owner.token(), [&] { ++rightEnds; }});
    manager().playSound("Wrong", 0, 1, {owner.token(), [&] { ++wrongEnds; }});
    // The id does not matter: the last cue is the one stopped.
    manager().stopSound("Right");
    // The one left is Right, as its callback 400 ms later shows. Wrong is cut off, and a cue that
    // is stopped does not call back.
    EXPECT_EQ(sound.playingCount(), 1u);
    advance(400);
    EXPECT_EQ(rightEnds, 1);
    advance(10000);
    EXPECT_EQ(wrongEnds, 0);
    // By now no cue is playing, and the call must simply return.
    manager().stopSound("Wrong");
}

TEST_F(SoundManagerTest, CuesMixAndPlayTheirRepetitions) {
    // The three sounds last 300, 100 and 400 ms, so the single Click ends first, then the repeated
    // one, then Right. Two plays of the same id run side by side.
    manager().playSound("Click", 0, 3);
    manager().playSoundOnceById("Click");
    manager().playSoundOnceById("Right");
    EXPECT_EQ(sound.playingCount(), 3u);
    advance(100);
    EXPECT_EQ(sound.playingCount(), 2u);
    advance(200);
    EXPECT_EQ(sound.playingCount(), 1u);
    advance(100);
    EXPECT_EQ(sound.playingCount(), 0u);
}

TEST_F(SoundManagerTest, PauseSilencesEverythingAndResumeBringsBackOnlyLoopAndCue) {
    manager().playSoundByIdInLoop("MenuLoop");
    manager().playCounterSound();
    manager().playSoundOnceByIdWithCallback("CountDown", {owner.token(), [] {}});
    advance(1000);
    plays();

    manager().pauseAllSound();
    EXPECT_EQ(sound.playingCount(), 0u);
    manager().resumeAllSound();
    // Two plays for three paused sounds: the counter does not return. The cue goes on from 1000
    // ms, while the loop begins again at 0.
    auto played = plays();
    ASSERT_EQ(played.size(), 2u);
    // The cue first, then the loop.
    expectPlay(played[0], "CountDown", 1000, 1, 1);
    expectPlay(played[1], "MenuLoop", 0, 500, 0.4);
    EXPECT_EQ(sound.playingCount(), 2u);
}

}  // namespace
