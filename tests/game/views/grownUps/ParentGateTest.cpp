// The parent gate: the number in words typed in digits opens it, three wrong tries close it, and
// a child tapping the keys at random passes far less than once in a thousand openings.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "GameScene.h"
#include "engine/runtime/SeededRandom.h"
#include "engine/runtime/Services.h"
#include "utils/NumberWords.h"
#include "views/grownUps/ParentGate.h"

namespace {

// Puts a parent gate on the stage and plays grown-ups and children at its keypad. The gate reports
// through two callbacks that count passes and closings, and the tests read those counts next to
// the gate's own number, tries and texts. Its numbers come from a seeded source installed as the
// shared random service. After a pass or a closing the gate is hidden, so another round has to
// start with reopen().
class ParentGateTest : public ::testing::Test {
protected:
    // The random source goes in before the gate is built, since the gate already has its number
    // when a test reads it without calling open().
    void SetUp() override {
        engine::services().random = &random;
        gate = scene.stage().addChild(
            std::make_unique<ParentGate>([this] { ++passed; }, [this] { ++closed; }));
        scene.advance(20);
    }
    // The source is a member of this fixture, so the shared pointer is cleared before the member
    // is destroyed.
    void TearDown() override { engine::services().random = nullptr; }

    // A showing as the menu gives it: a fresh number, shown.
    void reopen() {
        gate->open();
        gate->setVisible(true);
    }
    // '<' stands for the Del key; any other character, the point included, is the end of its key's
    // name.
    void type(const std::string& keys) {
        for (char key : keys) {
            ASSERT_TRUE(scene.tap(key == '<' ? "key_Del" : std::string("key_") + key)) << key;
        }
    }
    void confirm() { ASSERT_TRUE(scene.tap("gateOk")); }
    // One more than the number, so 457 gives 458. 999 wraps to 100, which keeps the wrong answer
    // at three digits.
    std::string wrongNumber() const {
        return std::to_string(gate->number() == 999 ? 100 : gate->number() + 1);
    }

    GameScene scene;
    engine::SeededRandom random{7};
    ParentGate* gate = nullptr;
    int passed = 0, closed = 0;
};

TEST_F(ParentGateTest, TheNumberInWordsTypedInDigitsOpensIt) {
    EXPECT_GE(gate->number(), 100);
    EXPECT_LE(gate->number(), 999);
    EXPECT_EQ(scene.textOf("gateWords"), NumberWords::of(gate->number()));
    type(std::to_string(gate->number()));
    confirm();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(gate->visible());
}

TEST_F(ParentGateTest, ThreeWrongTriesCloseItAndTheNextOpeningDrawsAFreshNumber) {
    // The first wrong try leaves two and the second leaves one, both with the gate still open; the
    // third, after the loop, closes it.
    for (int left : {2, 1}) {
        type(wrongNumber());
        confirm();
        EXPECT_TRUE(gate->visible());
        EXPECT_EQ(gate->triesLeft(), left);
        EXPECT_EQ(scene.textOf("gatePrompt"), "not quite. tries left: " + std::to_string(left));
        EXPECT_EQ(scene.textOf("keypadDisplay"), "") << "a wrong try is cleared";
    }
    type(wrongNumber());
    confirm();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(gate->visible());

    const int before = gate->number();
    int drawn = before;
    // A new draw may happen to repeat the old number, so up to five openings are allowed and the
    // loop stops at the first that differs.
    for (int i = 0; i < 5 && drawn == before; ++i) {
        reopen();
        drawn = gate->number();
    }
    EXPECT_NE(drawn, before);
    EXPECT_EQ(gate->triesLeft(), 3);
    EXPECT_EQ(scene.textOf("gatePrompt"), ParentGate::PROMPT);
    EXPECT_EQ(scene.textOf("gateWords"), NumberWords::of(drawn));
}

TEST_F(ParentGateTest, OnlyExactlyTheNumberPassesThoughDelMendsATypingSlip) {
    const std::string number = std::to_string(gate->number());
    for (const std::string& wrong :
         {number.substr(0, 2), number + "0", number + ".", "0" + number}) {
        reopen();
        type(wrong);
        confirm();
        EXPECT_EQ(passed, 0) << wrong;
    }
    reopen();
    const std::string fresh = std::to_string(gate->number());
    // For 457 this types 4, 5, 9, Del, 7. When the last digit is itself 9 the slip is a 0, so the
    // digit taken back is a wrong one in either case.
    type(fresh.substr(0, 2) + (fresh[2] == '9' ? "0" : "9") + "<" + fresh.substr(2));
    confirm();
    EXPECT_EQ(passed, 1);
}

TEST_F(ParentGateTest, TappingAtRandomPassesFarLessThanOnceInAThousandOpenings) {
    // The confirm key is one of the thirteen, so random tapping also confirms empty and half-typed
    // numbers and uses up tries.
    const std::array<const char*, 13> keys = {"key_1", "key_2",   "key_3", "key_4", "key_5",
                                              "key_6", "key_7",   "key_8", "key_9", "key_.",
                                              "key_0", "key_Del", "gateOk"};
    // The seed fixes the generator, but how a uniform distribution maps its output is left to the
    // standard library, so the exact count of passes can differ between platforms.
    std::mt19937 child(2024);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    constexpr int kOpenings = 10000;
    for (int opening = 0; opening < kOpenings; ++opening) {
        // Each opening is tapped until the gate hides itself, either by a pass or by the last
        // wrong try.
        reopen();
        while (gate->visible()) scene.tap(keys[pick(child)]);
    }
    // Every opening must end in one callback, so the two counts add up to all 10000. At most 10 of
    // them may be passes.
    EXPECT_EQ(passed + closed, kOpenings);
    EXPECT_LE(passed, kOpenings / 1000) << passed << " of " << kOpenings << " openings passed";
}

}  // namespace
