#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Juggler.h"

using namespace engine;

namespace {
struct Counting : Animatable {
    int advances = 0;
    void advanceTime(double) override { ++advances; }
};
}  // namespace

TEST(Juggler, ReplacingAHandleOfTheSameAnimationKeepsTheNewEntry) {
    // As a display restarts its flip-book: the old handle is released after the new entry exists.
    Juggler juggler;
    Lifetime owner;
    auto clip = std::make_shared<Counting>();
    Handle playing = juggler.add(clip, owner.token());
    juggler.advanceTime(0.1);
    playing = juggler.add(clip, owner.token());
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 2);
    EXPECT_TRUE(juggler.contains(clip.get()));
    playing.reset();
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 2);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Juggler, AnEntryWithoutAnOwnerNeverRuns) {
    Juggler juggler;
    auto clip = std::make_shared<Counting>();
    Handle playing = juggler.add(clip, LifeToken{});
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Juggler, EntriesAddedDuringAFrameKeepTheirOwnIds) {
    // An animation that re-adds itself while being advanced: releasing the first handle from
    // inside must not take the second entry.
    Juggler juggler;
    Lifetime owner;
    auto clip = std::make_shared<Counting>();
    Handle first = juggler.add(clip, owner.token());
    Handle second;
    Handle call = juggler.delayCall(0.05, {owner.token(), [&] {
                                               second = juggler.add(clip, owner.token());
                                               first.reset();
                                           }});
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 2);
}
