/*
 * Tests the driver that turns lines of text into actions on a headless host and answers each in
 * JSON, together with the parser of its command line. The fixture places small buttons that note
 * their name when a touch on them ends. Tests send single lines through execute() or a whole
 * script through run(), then check the answer, the events that reached the tree and the host's
 * clock. The option tests need no host: they pass argument arrays to parse() and texts to
 * parseIsoTime(). The latest time the options accept is also the one that limits a wait.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/backends/headless/Driver.h"
#include "engine/backends/headless/DriverOptions.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/TreeDump.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"

using namespace engine;

namespace {
struct DriverFixture : ::testing::Test {
    HeadlessHost host{200, 400};  // a stage of 100x200 units
    Driver driver{host};
    std::vector<std::string> ended;
    std::vector<Handle> handles;

    // Adds a button of 20 by 20 units that notes its name on the Ended phase only, so a complete
    // tap gives one entry rather than one for each phase. The listener's handle is kept for the
    // length of the test. The returned pointer belongs to the parent and lets the caller alter the
    // button further.
    Quad* button(Sprite& parent, const char* name, float x, float y) {
        auto* quad = parent.addChild(std::make_unique<Quad>(20, 20));
        quad->setName(name);
        quad->setPosition(x, y);
        handles.push_back(quad->addEventListener(kEventTouch, [this, quad](Event& e) {
            if (static_cast<TouchEvent&>(e).touch().phase == TouchPhase::Ended) {
                ended.push_back(quad->name());
            }
        }));
        return quad;
    }
};
}  // namespace

TEST_F(DriverFixture, TapByNameFindsTheTopmostReachableOne) {
    // Three buttons share the name. The last is on top but hidden, the second sits in a group
    // above the first, so the tap must land on the second.
    button(host.stage(), "ok", 0, 0);
    auto* group = host.stage().addChild(std::make_unique<Sprite>());
    button(*group, "ok", 50, 50);
    button(host.stage(), "ok", 50, 100)->setVisible(false);
    auto answer = driver.execute("tap ok");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(ended, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(host.find("ok"), group->getChildAt(0));
    // A group that takes no touches puts its children out of reach as well, so the search falls
    // back to the first button.
    group->setTouchable(false);
    EXPECT_EQ(host.find("ok"), host.stage().getChildAt(0));
    EXPECT_EQ(driver.execute("tap nothing")["ok"], false);
}

TEST_F(DriverFixture, TapByPositionIsInStageUnits) {
    button(host.stage(), "a", 60, 150);
    // The button covers 60 to 80 by 150 to 170 units. Read as native pixels, the point would be
    // 32.5, 77.5 in units and miss it.
    auto answer = driver.execute("tap 65 155");
    EXPECT_EQ(answer["hit"], "a");
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(DriverFixture, TreeShowsNamesBoundsAndTextures) {
    auto page = std::make_shared<TexturePage>(16, 16, true);
    // At scale 2 the 16 by 16 region is 8 by 8 units, which is the size expected in the bounds
    // below.
    Texture texture(page, {0, 0, 16, 16}, 2.0f, "coin.png");
    auto* image = host.stage().addChild(std::make_unique<Image>(&texture));
    image->setName("coin");
    image->setPosition(10, 20);
    image->setAlpha(0.5f);
    // The describer is registered with TreeDump and not with this driver, and it can be called for
    // other nodes such as the stage. It therefore checks the name before it adds its field.
    TreeDump::addDescriber([](const DisplayObject& o, nlohmann::json& node) {
        if (o.name() == "coin") node["text"] = "1,500";
    });
    auto tree = driver.execute("tree")["tree"];
    EXPECT_EQ(tree["type"], "Stage");
    const auto& node = tree["children"][0];
    EXPECT_EQ(node["type"], "Image");
    EXPECT_EQ(node["name"], "coin");
    EXPECT_EQ(node["texture"], "coin.png");
    EXPECT_EQ(node["bounds"], nlohmann::json({10.0, 20.0, 8.0, 8.0}));
    EXPECT_EQ(node["alpha"], 0.5);
    EXPECT_EQ(node["text"], "1,500");
}

TEST_F(DriverFixture, ScriptRunsUntilQuitAndReportsErrors) {
    // The handler gets the words after the command's name, so "state a b" hands over two
    // arguments.
    driver.addCommand("state", [](const auto& args) {
        return nlohmann::json{{"args", args.size()}};
    });
    // The comment and the empty line give no answer. The two waits, state, fly and quit give five,
    // and the last wait is not reached.
    std::istringstream in("# a comment\n\nwait 100\nstate a b\nfly\nwait x\nquit\nwait 100\n");
    std::ostringstream out;
    // Two lines fail, "fly" and "wait x", yet the result is 1: it tells that something failed, not
    // how often.
    EXPECT_EQ(driver.run(in, out), 1);
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0]["now"], 100.0);
    EXPECT_EQ(answers[1]["args"], 2);
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_EQ(answers[4]["command"], "quit");
    // Only the first wait moved the clock. The refused one added nothing, and the one after quit
    // did not run.
    EXPECT_DOUBLE_EQ(host.clock().nowMs(), 100);
}

TEST_F(DriverFixture, FocusAndBackKeyReachTheNativeStage) {
    std::vector<std::string> seen;
    NativeStage& native = host.app().nativeStage();
    handles.push_back(
        native.addEventListener(kEventDeactivate, [&](Event&) { seen.push_back("off"); }));
    handles.push_back(
        native.addEventListener(kEventActivate, [&](Event&) { seen.push_back("on"); }));
    handles.push_back(native.addEventListener(kEventKeyDown, [&](Event& e) {
        auto& key = static_cast<KeyboardEvent&>(e);
        // The answer to "key back" reports whether a listener prevented the default, so this call
        // is what makes defaultPrevented true below.
        if (key.keyCode() == kKeyBack) key.preventDefault();
        seen.push_back("back");
    }));
    button(host.stage(), "held", 0, 0);
    // The touch is begun directly on the stage and left down, so that losing the focus has
    // something to end: the count of active touches must drop to 0.
    host.stage().handleTouch(0, TouchPhase::Began, {10, 10});
    EXPECT_EQ(driver.execute("key back")["defaultPrevented"], true);
    driver.execute("focus lost");
    EXPECT_EQ(host.stage().activeTouchCount(), 0);
    driver.execute("focus gained");
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "off", "on"}));
}

TEST_F(DriverFixture, KeysReachTheStageByNameAndUnknownKeysFail) {
    std::vector<int> codes;
    handles.push_back(host.stage().addEventListener(kEventKeyDown, [&](Event& e) {
        codes.push_back(static_cast<KeyboardEvent&>(e).keyCode());
    }));
    for (const char* name : {"7", "0", "9", ".", "backspace", "back"}) {
        EXPECT_EQ(driver.execute(std::string("key ") + name)["ok"], true) << name;
    }
    // Digits and the dot arrive as their character codes, while the two named keys arrive as
    // constants.
    EXPECT_EQ(codes, (std::vector<int>{'7', '0', '9', '.', kKeyBackspace, kKeyBack}));
    // The name must match exactly and stand alone: two digits, a letter, no name, a capital and an
    // extra word are all refused.
    for (const char* bad : {"key 10", "key a", "key", "key Backspace", "key 7 8"}) {
        nlohmann::json answer = driver.execute(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer.contains("error")) << bad;
    }
    // The count is still the six good keys, so a refused line sent no event to the stage.
    EXPECT_EQ(codes.size(), 6u);
}

TEST_F(DriverFixture, DragMovesAlongTheLineOverTime) {
    // The quad covers the whole stage of 100 by 200 units, so each point of the drag falls on it.
    auto* quad = host.stage().addChild(std::make_unique<Quad>(100, 200));
    std::vector<Point> moves;
    handles.push_back(quad->addEventListener(kEventTouch, [&](Event& e) {
        const Touch& touch = static_cast<TouchEvent&>(e).touch();
        if (touch.phase == TouchPhase::Moved) moves.push_back(touch.global);
    }));
    EXPECT_EQ(driver.execute("drag 10 10 10 110 100")["ok"], true);
    // 100 ms at 60 frames per second make six moves of 100 / 6, about 16.7 units. The first is
    // therefore near y = 26.7 and the last at the end point, 110.
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_NEAR(moves.back().y, 110, 1e-3);
    EXPECT_NEAR(moves.front().y, 10 + 100.0 / 6, 1e-3);
    EXPECT_NEAR(host.clock().nowMs(), 100, 1e-9);
}

TEST(DriverOptions, ParsesEveryOption) {
    const char* argv[] = {"driver",     "--size", "1080x1920",
                          "--dpi",      "480",    "--seed",
                          "4294967295", "--now",  "2024-03-01T09:30:00Z",
                          "--store",    "/tmp/s", "run.txt"};
    // The count includes the program's name in the first place, as it does in main().
    auto options = DriverOptions::parse(12, argv);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_EQ(options.dpi, 480);
    // This is the largest value of 32 bits. The next one, 4294967296, is among the refused values
    // below.
    EXPECT_EQ(options.seed, 4294967295u);
    // 09:30 UTC is 34200 seconds after the midnight at 1709251200 seconds, which gives 1709285400,
    // here in milliseconds.
    EXPECT_EQ(options.nowMs, 1709285400000);
    EXPECT_EQ(options.store, "/tmp/s");
    EXPECT_EQ(options.script, "run.txt");
}

TEST(DriverOptions, RejectsBadValues) {
    // Several values look usable until they are narrowed. Cut to 32 bits, 4294967297x4294967298
    // would turn into 1x2 and the seed 4294967296 into 0, so the range has to be checked on the
    // full number. The others cover signs, an exponent, an option without its value, an unknown
    // option and a second script.
    for (auto args : std::vector<std::vector<const char*>>{{"d", "--size", "720"},
                                                           {"d", "--size", "0x10"},
                                                           {"d", "--dpi", "-3"},
                                                           {"d", "--seed", "4294967296"},
                                                           {"d", "--size", "4294967297x4294967298"},
                                                           {"d", "--size", "720x-1280"},
                                                           {"d", "--size", "+720x1280"},
                                                           {"d", "--size", "100000x100"},
                                                           {"d", "--dpi", "1e3"},
                                                           {"d", "--now", "yesterday"},
                                                           {"d", "--store"},
                                                           {"d", "--fast"},
                                                           {"d", "a.txt", "b.txt"}}) {
        EXPECT_THROW(DriverOptions::parse(static_cast<int>(args.size()), args.data()),
                     std::invalid_argument)
            << args[1];
    }
}

// Beyond these a local day near the calendar's ends has no next midnight, so a daily countdown
// there would stand still; such a start is refused with the span it must lie in.
TEST(DriverOptions, NowIsRefusedOutsideTheSpanTheCalendarCountsDownIn) {
    struct Row {
        const char* now;
        bool accepted;
    };
    // Both ends of the span are accepted themselves. 01:00 at +01:00 is the same instant as the
    // upper end, so the offset is applied before the check, and one millisecond more is refused.
    const Row rows[] = {
        {"0001-01-02T00:00:00Z", true},
        {"9999-12-29T00:00:00Z", true},
        {"9999-12-29T01:00:00+01:00", true},
        {"0001-01-01T23:59:59Z", false},
        {"0000-06-01", false},
        {"9999-12-29T00:00:00.001Z", false},
        {"9999-12-31T22:30:00Z", false},
        {"9999-12-31T23:59:59.999Z", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.now);
        const char* argv[] = {"driver", "--now", row.now};
        if (row.accepted) {
            EXPECT_EQ(DriverOptions::parse(3, argv).nowMs, parseIsoTime(row.now));
            continue;
        }
        // The exception is caught by hand because its text matters: it must name the end of the
        // span. Reaching the line after the call means that nothing was thrown.
        try {
            DriverOptions::parse(3, argv);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("9999-12-29T00:00:00Z"), std::string::npos)
                << error.what();
        }
    }
}

TEST(Driver, AWaitThatWouldPassTheLatestTimeIsRefusedAndTheClockStays) {
    // The clock starts 1000 ms before the latest time, so a wait of 1001 goes one millisecond too
    // far and a wait of 1000 ends exactly on it.
    HeadlessHost host(200, 400, kLatestWallMs - 1000);
    Driver driver(host);
    nlohmann::json refused = driver.execute("wait 1001");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused.value("error", "").find("9999-12-29T00:00:00Z"), std::string::npos);
    // The wait is refused as a whole and does not run up to the limit first, so the clock still
    // shows its start.
    EXPECT_EQ(host.clock().wallMs(), kLatestWallMs - 1000);
    EXPECT_EQ(driver.execute("wait 1000")["ok"], true);
    EXPECT_EQ(host.clock().wallMs(), kLatestWallMs);
}

TEST(DriverOptions, IsoTimes) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    // An offset is subtracted to get UTC: 10:30 at +01:00 and 04:00 at -05:30 are both 09:30. A
    // date alone means midnight UTC. 2023 has no 29 February, so that text gives no value instead
    // of rolling over to March. The last rows hold signs, spaces and short fields, which a lenient
    // number reader could let through.
    for (const Case& c : std::initializer_list<Case>{
             {"1970-01-01T00:00:00Z", 0},
             {"2024-02-29T23:59:59.5Z", 1709251199500},
             {"2024-03-01T10:30:00+01:00", 1709285400000},
             {"2024-03-01T04:00:00-05:30", 1709285400000},
             {"2024-03-01", 1709251200000},
             {"2023-02-29T00:00:00Z", std::nullopt},
             {"2024-13-01T00:00:00Z", std::nullopt},
             {"2024-03-01T25:00:00Z", std::nullopt},
             {"2024-03-01T10:00:00+1", std::nullopt},
             {"2024-03-01T10:00:00Zjunk", std::nullopt},
             {"2026-03-29T-1:-1", std::nullopt},
             {"-001-01-01", std::nullopt},
             {"2026-3-29", std::nullopt},
             {"2026-03-29T 1:00", std::nullopt},
             {"2026-03-29T10:00:00.Z", std::nullopt},
             {"2026-03-29T10:00+-1:00", std::nullopt},
         }) {
        EXPECT_EQ(parseIsoTime(c.text), c.ms) << c.text;
    }
}

// Every bad line answers ok:false with a sentence, and the next line still runs: nothing hangs,
// loops for ever or ends the run.
TEST_F(DriverFixture, BadLinesAnswerAnErrorAndTheRunGoesOn) {
    driver.addCommand("plain", [](const std::vector<std::string>& args) {
        // The handler checks its own argument count, so "plain extra" in the list tests that an
        // error raised inside an added command also becomes an answer.
        Driver::expectCount(args, 0, "plain");
        return nlohmann::json::object();
    });
    // Numbers fail for being infinite, not a number, negative, in hexadecimal or too large:
    // 86400001 ms is one more than a day and 60001 ms one more than a minute. On Linux /dev/full
    // can be opened but refuses what is written, while the other path cannot be opened at all.
    // "quit now" has a word too many and must not end the run.
    const std::vector<std::string> lines = {
        "wait nan",          "wait inf",
        "wait -inf",         "wait -1",
        "wait 86400001",     "wait 1e300",
        "wait 0x10",         "drag 0 0 1 1 inf",
        "drag 0 0 1 1 1e10", "drag 0 0 1 1 60001",
        "drag nan 0 1 1",    "drag 0 0 1e30 1",
        "tap inf 5",         "tap 1e30 5",
        "tap \xff\xfe",      "\xc3\x28 nonsense",
        "shot /dev/full",    "shot /nonexistent/folder/x.png",
        "key home",          "focus \xff",
        "tree extra",        "plain extra",
        "quit now",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        nlohmann::json answer = driver.execute(line);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_FALSE(answer.value("error", "").empty());
        // A good line after each bad one, on the same driver, shows that the failure left it able
        // to work.
        EXPECT_EQ(driver.execute("wait 1")["ok"], true) << "the run goes on";
    }
    // The unknown name is not valid UTF-8. The JSON library refuses by default to write such a
    // string, so an answer that quotes the name has to replace the bad bytes first.
    std::istringstream script("tap \xff\xfe\nwait 5\n");
    std::ostringstream out;
    // The result is 1 although the last line succeeds: a later success does not wipe out an
    // earlier failure.
    EXPECT_EQ(driver.run(script, out), 1);
    std::istringstream answers(out.str());
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(answers, line);)
        parsed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(parsed.size(), 2u) << "answers are valid UTF-8, and the run went on";
    EXPECT_EQ(parsed[1]["ok"], true);
}
