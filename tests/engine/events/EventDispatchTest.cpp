/*
 * Exercises EventDispatcher with listeners that record their calls in local variables, then
 * compares the record with the order expected. A listener is ended by resetting the Handle that
 * addEventListener returned, so the tests keep each handle in a named variable. The first four
 * tests use a bare dispatcher. The last two build a tree of root, middle and leaf to follow an
 * event bubbling from its target up through the parents.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/events/EventDispatcher.h"

using namespace engine;

TEST(EventDispatch, ListenersChangedDuringDispatch) {
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures both by reference and changes them while
    // the dispatch runs.
    Handle second, added;
    Handle first = dispatcher.addEventListener("go", [&](Event&) {
        calls.push_back("first");
        second.reset();  // removed before its turn: never called
        // A listener added during a dispatch waits for the next one, so the first round records
        // only "first" and "third".
        added = dispatcher.addEventListener("go", [&](Event&) { calls.push_back("added"); });
    });
    second = dispatcher.addEventListener("go", [&](Event&) { calls.push_back("second"); });
    Handle third = dispatcher.addEventListener("go", [&](Event&) {
        calls.push_back("third");
        third.reset();  // removes itself while running
    });
    dispatcher.dispatchEventWith("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    // Without this, "first" would run again in the second round and replace the added listener
    // with a new one.
    first.reset();
    dispatcher.dispatchEventWith("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventDispatch, TypesMatchExactly) {
    EventDispatcher dispatcher;
    int calls = 0;
    Handle h = dispatcher.addEventListener("keypat_change", [&](Event& e) {
        ++calls;
        EXPECT_EQ(*e.dataAs<int>(), 7);
    });
    // The first two names differ from the listener's by one letter and by one capital, so only the
    // third dispatch counts.
    dispatcher.dispatchEventWith("keypad_change", 7);
    dispatcher.dispatchEventWith("Keypat_change", 7);
    dispatcher.dispatchEventWith("keypat_change", 7);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatch, DestroyedByItsOwnListenerStopsAtOnce) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    int later = 0;
    // The lambda destroys the dispatcher that is calling it, so the dispatch must end without
    // touching its own members or the next listener.
    Handle killer = dispatcher->addEventListener("go", [&](Event&) { dispatcher.reset(); });
    Handle after = dispatcher->addEventListener("go", [&](Event&) { ++later; });
    dispatcher->dispatchEventWith("go");
    EXPECT_EQ(dispatcher, nullptr);
    EXPECT_EQ(later, 0);
    // Handles of a dead dispatcher are inert.
    killer.reset();
    after.reset();
}

TEST(EventDispatch, ThrowingListenerLeavesTheDispatcherWorking) {
    EventDispatcher dispatcher;
    int calls = 0;
    Handle thrower =
        dispatcher.addEventListener("go", [](Event&) { throw std::runtime_error("x"); });
    // The exception passes through the dispatch to the caller. The later dispatch shows that no
    // half-finished state is left behind.
    EXPECT_THROW(dispatcher.dispatchEventWith("go"), std::runtime_error);
    thrower.reset();
    Handle counter = dispatcher.addEventListener("go", [&](Event&) { ++calls; });
    dispatcher.dispatchEventWith("go");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher.hasEventListener("other"));
}

TEST(EventDispatch, BubblingAndStopPropagation) {
    Sprite root;
    auto* middle = root.addChild(std::make_unique<Sprite>());
    auto* leaf = middle->addChild(std::make_unique<Quad>(1, 1));
    std::vector<std::string> seen;
    Handle a = leaf->addEventListener("e", [&](Event& e) {
        seen.push_back("leaf");
        EXPECT_EQ(e.target(), leaf);
    });
    Handle b = middle->addEventListener("e", [&](Event& e) {
        seen.push_back("middle");
        EXPECT_EQ(e.currentTarget(), middle);
        // The test is on the pointer, not on the value: the empty payload gives null and lets the
        // event go on to root, while a bool payload stops it here.
        if (e.dataAs<bool>()) e.stopPropagation();
    });
    Handle c = root.addEventListener("e", [&](Event&) { seen.push_back("root"); });
    leaf->dispatchEventWith("e", {}, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "middle", "root"}));
    seen.clear();
    leaf->dispatchEventWith("e", true, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "middle"}));
    seen.clear();
    leaf->dispatchEventWith("e");
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf"}));
}

TEST(EventDispatch, BubblingGoesOnFromWhereTheParentIsAfterTheListener) {
    Sprite root;
    auto* middle = root.addChild(std::make_unique<Sprite>());
    auto* leaf = middle->addChild(std::make_unique<Quad>(1, 1));
    int rootCalls = 0;
    std::unique_ptr<DisplayObject> detached;
    // Keeping the returned pointer keeps middle and leaf alive while leaf is still dispatching.
    // Middle has no parent once the listener returns, so the event never reaches root.
    Handle a = leaf->addEventListener("e", [&](Event&) { detached = root.removeChild(middle); });
    Handle b = root.addEventListener("e", [&](Event&) { ++rootCalls; });
    leaf->dispatchEventWith("e", {}, true);
    EXPECT_EQ(rootCalls, 0);
    ASSERT_NE(detached, nullptr);
}
