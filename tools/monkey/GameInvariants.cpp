/*
 * Judges a running game from outside: before() keeps the state and the exit confirmations of the
 * moment, and after() compares the new state, the stage and the log with them. Money is judged by
 * total worth instead of coins alone, so purchases, used power-ups and new levels cancel out
 * without the game having to report them. Leaks are judged by comparing counts between returns to
 * the home screen that look alike. State is read through field(), which gives null for a missing
 * member, so the checks run on incomplete documents too.
 */
#include "GameInvariants.h"

#include <algorithm>
#include <vector>

#include "GameContext.h"
#include "ScreenKind.h"
#include "com/customise/data/CostumeCatalogue.h"
#include "engine/animation/LocalClock.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/ui/PopUpLayer.h"
#include "engine/ui/PopUpManager.h"
#include "views/App.h"

namespace {
using nlohmann::json;

// Matched only at the very start of a log entry's text, and only for entries of level "error".
constexpr const char* kUncaught = "Uncaught Error: ";
constexpr const char* kExitConfirmation = "quitGameConfirmation";
constexpr const char* kResume = "resume";
constexpr const char* kSwipeHint = "swipeHint";
// The amounts in coins that coinsOnlyByRewards() accepts or subtracts. They must equal what the
// game pays out, or a rightful reward is reported as a broken invariant.
constexpr std::int64_t kBonusStageReward = 10;
constexpr std::int64_t kNewLevelReward = 200;
constexpr std::int64_t kAdvertisementReward = 50;

// Used both to value the power-ups held and to value those used up. Buying one "skips" for 150
// takes 150 coins and adds 150 of worth, so the total stays the same; a price differing from the
// game's would show as a gain or a loss.
std::int64_t powerUpPrice(const std::string& kind) { return kind == "skips" ? 150 : 100; }

// The member `key` of `object`, or null: a reference into `object`, never into a copy.
const json& field(const json& object, const char* key) {
    // Static, so the reference returned for a missing member stays valid and lookups can be
    // chained: a field of null is null again.
    static const json none;
    if (!object.is_object()) return none;
    auto found = object.find(key);
    return found == object.end() ? none : *found;
}

const json& gameData(const json& document) { return field(document, "gameData"); }

// A missing value counts as 0, and a fraction is cut towards zero.
std::int64_t number(const json& value) { return value.is_number() ? value.get<std::int64_t>() : 0; }

// The level is stored as a one-character string, "1" to "6"; anything else, a missing entry
// included, counts as 0.
int level(const json& game) {
    const json& value = field(game, "userLevel");
    if (!value.is_string()) return 0;
    std::string text = value.get<std::string>();
    return text.size() == 1 && text[0] >= '1' && text[0] <= '6' ? text[0] - '0' : 0;
}

std::string screen(const json& state) {
    const json& value = field(state, "screen");
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Counts the object itself and everything below it, hidden objects too, since a leaked object need
// not be visible. A sprite with two plain children gives 3.
std::size_t countObjects(const engine::DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i)
            count += countObjects(*sprite->getChildAt(i));
    }
    return count;
}

// A hidden object cuts off its whole subtree, whatever its children's own flags say. Matches
// inside a match are counted as well, unlike in countOutermost().
int countShown(const engine::DisplayObject& object, const std::string& name) {
    if (!object.visible()) return 0;
    int count = object.name() == name ? 1 : 0;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            count += countShown(*sprite->getChildAt(i), name);
        }
    }
    return count;
}

// Shown objects of that name, not counting those inside one (Mixed Bag runs game screens inside
// its own).
int countOutermost(const engine::DisplayObject& object, const std::string& name) {
    if (!object.visible()) return 0;
    if (object.name() == name) return 1;
    int count = 0;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            count += countOutermost(*sprite->getChildAt(i), name);
        }
    }
    return count;
}

// The shown object of that name under `object`, or nullptr.
const engine::DisplayObject* findShown(const engine::DisplayObject& object,
                                       const std::string& name) {
    if (!object.visible()) return nullptr;
    if (object.name() == name) return &object;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            if (const auto* found = findShown(*sprite->getChildAt(i), name)) return found;
        }
    }
    return nullptr;
}

// Whether `amount` is made of some of `rewards`, each at most once.
bool madeOf(std::int64_t amount, const std::vector<std::int64_t>& rewards) {
    // Each bit of `subset` says whether the reward at that index is taken. For 60 out of {50, 10},
    // subset 3 takes both and matches; 20 matches none of the four sums 0, 50, 10 and 60. An
    // amount of 0 always matches the empty subset, so the caller deals with 0 first.
    for (std::size_t subset = 0; subset < (std::size_t{1} << rewards.size()); ++subset) {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            if (subset & (std::size_t{1} << i)) sum += rewards[i];
        }
        if (sum == amount) return true;
    }
    return false;
}

// The document without what the dressing editor may change in memory before its tick button
// writes it: what is worn.
json withoutWorn(json document) {
    // Takes its own copy, because erasing, and the non-const [] that adds a missing member as
    // null, would otherwise change the state being checked.
    if (document.is_object() && document["gameData"].is_object()) {
        document["gameData"].erase("pindoCostumes");
    }
    return document;
}

// Keeps the first 400 bytes, so a long difference does not swamp the report; the dots are added on
// top of those.
std::string shortened(std::string text) {
    constexpr std::size_t kLongest = 400;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}
}  // namespace

std::string GameInvariants::Counts::describe() const {
    return std::to_string(displayObjects) + " display objects, " + std::to_string(animations) +
           " animations, " + std::to_string(timers) + " timers, " + std::to_string(onClocks) +
           " animations and timers on the stage's and the app's clocks";
}

GameInvariants::GameInvariants(engine::HeadlessHost& host, engine::RecordingAnalytics& analytics)
    : host_(host), analytics_(analytics) {}

// The game's root is looked for among the stage's direct children only; nullptr when there is
// none.
App* GameInvariants::app() {
    engine::Stage& stage = host_.stage();
    for (int i = 0; i < stage.numChildren(); ++i) {
        if (auto* root = dynamic_cast<App*>(stage.getChildAt(i))) return root;
    }
    return nullptr;
}

int GameInvariants::exitConfirmationsShown() {
    return countShown(host_.stage(), kExitConfirmation);
}

// Must be called right before each action: after() does not move these values forward itself, so a
// skipped call would compare with an older state.
void GameInvariants::before(const json& state) {
    previous_ = state;
    App* root = app();
    exitShowingBefore_ = root && root->isExitConfirmationShowing();
    exitCountBefore_ = exitConfirmationsShown();
}

std::optional<BrokenInvariant> GameInvariants::after(const MonkeyAction& action,
                                                     const std::string& hit, const json& state) {
    using Check = std::function<std::optional<BrokenInvariant>()>;
    // The lambdas refer to the arguments of this call and are used only within it. The first
    // broken invariant returns at once, so the checks after it neither run nor update what they
    // remember.
    const Check checks[] = {
        [&] { return noUncaughtError(); },         [&] { return storedEqualsHeld(state); },
        [&] { return noCountBelowZero(state); },   [&] { return coinsOnlyByRewards(state); },
        [&] { return oneScreenOfAKind(); },        [&] { return modalsOverTheirOverlays(); },
        [&] { return nothingLeaksAtHome(state); }, [&] { return exitConfirmation(action, hit); },
    };
    for (const Check& check : checks) {
        ++checked_;
        if (auto broken = check()) return broken;
    }
    return std::nullopt;
}

std::optional<BrokenInvariant> GameInvariants::noUncaughtError() {
    const auto& log = analytics_.log();
    // The position is kept between calls, so each log entry is looked at once. It also steps past
    // the entry being reported, because the early return skips the loop's own increment.
    for (; uncaughtSeen_ < log.size(); ++uncaughtSeen_) {
        const auto& entry = log[uncaughtSeen_];
        if (entry.level == "error" && entry.text.rfind(kUncaught, 0) == 0) {
            ++uncaughtSeen_;
            return BrokenInvariant{"no uncaught error", entry.text};
        }
    }
    return std::nullopt;
}

std::optional<BrokenInvariant> GameInvariants::storedEqualsHeld(const json& state) {
    const json& held = field(state, "document");
    const json& stored = field(state, "stored");
    if (held == stored) return std::nullopt;
    // In the editor, trying on a costume changes the held document before it is saved, so only
    // there may the worn costumes differ; everything else must still match.
    if (screen(state) == "editor" && withoutWorn(held) == withoutWorn(stored)) return std::nullopt;
    return BrokenInvariant{
        "the stored document equals the one the game holds",
        shortened("differences from stored to held: " + json::diff(stored, held).dump())};
}

std::optional<BrokenInvariant> GameInvariants::noCountBelowZero(const json& state) {
    const json& data = gameData(field(state, "document"));
    if (number(field(data, "coins")) < 0) {
        // The [] on a const document needs the key to exist, and it does: a missing "coins" would
        // have counted as 0 and not come here.
        return BrokenInvariant{"no count below 0", "coins: " + data["coins"].dump()};
    }
    const json& bonus = field(data, "bonus");
    for (auto it = bonus.begin(); it != bonus.end(); ++it) {
        if (number(it.value()) < 0) {
            return BrokenInvariant{"no count below 0", it.key() + ": " + it.value().dump()};
        }
    }
    return std::nullopt;
}

// A purchase moves worth from coins to things owned and leaves this total unchanged. With 500
// coins, buying a costume priced 120 leaves 380 + 120 = 500.
std::int64_t GameInvariants::wealth(const json& document) {
    const json& data = gameData(document);
    std::int64_t total = number(field(data, "coins"));
    const json& bonus = field(data, "bonus");
    for (auto it = bonus.begin(); it != bonus.end(); ++it) {
        total += powerUpPrice(it.key()) * number(it.value());
    }
    const json& owned = field(data, "purchasedCostumes");
    for (auto part = owned.begin(); part != owned.end(); ++part) {
        if (!part.value().is_array()) continue;
        for (const json& name : part.value()) {
            if (!name.is_string()) continue;
            const CostumeVO* costume = CostumeCatalogue::find(part.key(), name.get<std::string>());
            // A name the catalogue does not have adds nothing to the total.
            if (costume) total += costume->price;
        }
    }
    return total;
}

std::int64_t GameInvariants::usedSince(const json& earlier, const json& now) {
    const json& before = field(gameData(earlier), "bonus");
    const json& after = field(gameData(now), "bonus");
    std::int64_t used = 0;
    for (auto it = before.begin(); it != before.end(); ++it) {
        // Only decreases count. An increase is a purchase or a gift, which wealth() already shows,
        // so counting it here would hide a gift.
        std::int64_t fewer = number(it.value()) - number(field(after, it.key().c_str()));
        if (fewer > 0) used += fewer * powerUpPrice(it.key());
    }
    return used;
}

// Sums the rise over all games: one going from "2" to "4" gives 2, for which the caller expects
// 400 coins. A level that falls counts as 0 and does not offset a rise elsewhere.
int GameInvariants::levelsUnlockedSince(const json& earlier, const json& now) {
    const json& before = gameData(earlier);
    const json& after = gameData(now);
    int unlocked = 0;
    for (auto it = after.begin(); it != after.end(); ++it) {
        // The game data also holds members that are not games, such as the coins; only objects
        // with a level are compared.
        if (!it.value().is_object() || !it.value().contains("userLevel")) continue;
        unlocked += std::max(0, level(it.value()) - level(field(before, it.key().c_str())));
    }
    return unlocked;
}

std::optional<BrokenInvariant> GameInvariants::coinsOnlyByRewards(const json& state) {
    const json& earlier = field(previous_, "document");
    const json& now = field(state, "document");
    // What no known cause explains. Using one "skips" lowers the worth by 150 and is added back as
    // 150, and a new level brings 200 coins that are taken off again, so both leave 0.
    std::int64_t gained = wealth(now) - wealth(earlier) + usedSince(earlier, now) -
                          kNewLevelReward * levelsUnlockedSince(earlier, now);
    if (gained == 0) return std::nullopt;
    std::vector<std::int64_t> rewards{kAdvertisementReward};
    // The screen may change with the very action that pays the reward, so the bonus stage counts
    // if it was shown on either side of it.
    if (screen(previous_) == "bonus" || screen(state) == "bonus")
        rewards.push_back(kBonusStageReward);
    const json& challengeBefore = field(previous_, "dailyChallenge");
    const json& challengeNow = field(state, "dailyChallenge");
    // The prize is accepted only in the step in which the challenge becomes locked; a missing flag
    // counts as not locked.
    if (field(challengeNow, "locked") == true && field(challengeBefore, "locked") != true) {
        rewards.push_back(number(field(challengeNow, "prizeAmount")));
    }
    // A loss is never accepted, as every rightful way of spending has already been balanced above.
    if (gained > 0 && madeOf(gained, rewards)) return std::nullopt;
    return BrokenInvariant{
        "coins plus the price of everything owned change only by purchases and rewards",
        (gained < 0 ? "lost " : "gained ") + std::to_string(std::abs(gained)) +
            " coins' worth; coins " + field(gameData(earlier), "coins").dump() + " -> " +
            field(gameData(now), "coins").dump()};
}

std::optional<BrokenInvariant> GameInvariants::oneScreenOfAKind() {
    for (const char* kind :
         {"gameIntroView", "gameView", "bonusStage", "gameEndView", "saveMeAlert"}) {
        int shown = countOutermost(host_.stage(), kind);
        if (shown > 1) {
            return BrokenInvariant{"one screen of a kind at a time",
                                   std::to_string(shown) + " of " + kind};
        }
    }
    return std::nullopt;
}

std::optional<BrokenInvariant> GameInvariants::modalsOverTheirOverlays() {
    engine::PopUpLayer* layer = engine::PopUpManager::layer();
    if (!layer) return std::nullopt;
    const auto& entries = layer->entries();
    for (const auto& entry : entries) {
        if (!entry.overlay) continue;
        int overlay = layer->getChildIndex(entry.overlay);
        int popUp = layer->getChildIndex(entry.popUp);
        // The overlay must be the child directly below its pop-up, with nothing between them. The
        // test for a negative index is needed on its own: an absent overlay at -1 and a pop-up at
        // 0 would also satisfy the sum.
        if (overlay < 0 || overlay + 1 != popUp || !entry.overlay->visible()) {
            return BrokenInvariant{"a modal pop-up lies over its overlay",
                                   "pop-up \"" + entry.popUp->name() + "\" at " +
                                       std::to_string(popUp) + ", its overlay at " +
                                       std::to_string(overlay)};
        }
    }
    // The other direction: every child of the layer must belong to an entry, so an overlay or
    // pop-up left behind after its entry has gone is found.
    for (int i = 0; i < layer->numChildren(); ++i) {
        engine::DisplayObject* child = layer->getChildAt(i);
        bool known = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.popUp == child || entry.overlay == child;
        });
        if (!known) {
            return BrokenInvariant{
                "a modal pop-up lies over its overlay",
                "\"" + child->name() + "\" on the pop-up layer belongs to no pop-up"};
        }
    }
    return std::nullopt;
}

GameInvariants::Counts GameInvariants::counts() {
    Counts counts;
    counts.displayObjects = countObjects(host_.stage());
    counts.animations = host_.app().juggler().size();
    counts.timers = host_.app().timers().pendingCount();
    // A screen's clock left behind stays an entry of the app's clock.
    for (engine::LocalClock* clock : {&host_.app().stageClock(), &GameContext::current().clock()}) {
        counts.onClocks += clock->juggler().size() + clock->pendingCount();
    }
    return counts;
}

// What rightly differs from one return to the home screen to the next: the mascot's costumes,
// the swipe hint (blinking, still once its blinks are over, or gone once the player has swiped),
// and the screens reached so far, since some are made on first use and kept for the next.
std::string GameInvariants::homeLook(const json& state) const {
    const engine::DisplayObject* hint = findShown(host_.stage(), kSwipeHint);
    const char* hintLook = !hint ? "no hint" : hint->alpha() < 1 ? "blinking hint" : "still hint";
    std::string look = field(gameData(field(state, "document")), "pindoCostumes").dump() + ", " +
                       hintLook + ", after";
    // The set is sorted and only grows, so the order of visits does not matter. The first return
    // after reaching a new screen gets a new look and so has nothing to be compared with.
    for (const std::string& screen : reached_) look += " " + screen;
    return look;
}

std::optional<BrokenInvariant> GameInvariants::nothingLeaksAtHome(const json& state) {
    reached_.insert(ScreenKind::underneath(state));
    reached_.merge(ScreenKind::shownOver(host_.stage()));
    bool home = screen(state) == "home";
    // Only a change from another screen to home is a return. As wasHome_ starts out true, the home
    // screen the game opens on is not taken for one. The count stays pending while a pop-up is
    // open and is made at a later step.
    if (home && !wasHome_) homeCountPending_ = true;
    wasHome_ = home;
    // Counted on the bare home screen, once what the return started has settled.
    if (!homeCountPending_ || !home || engine::PopUpManager::popUpCount() > 0) return std::nullopt;
    homeCountPending_ = false;
    // This moves the game's time on, so the stage may differ afterwards from the one `state`
    // describes. The counts and the look of the hint are both read after it.
    host_.advance(3000);
    Counts now = counts();
    auto [earlier, first] = homeCounts_.try_emplace(homeLook(state), now);
    if (first) return std::nullopt;
    ++homeReturns_;
    // The new counts replace the old ones, so each return is compared with the latest one of the
    // same look and a steady growth shows at every step.
    Counts before = std::exchange(earlier->second, now);
    if (before == now) return std::nullopt;
    return BrokenInvariant{"the home screen holds the same at every return",
                           "at the previous return looking alike (" + earlier->first + ") " +
                               before.describe() + ", now " + now.describe()};
}

std::optional<BrokenInvariant> GameInvariants::exitConfirmation(const MonkeyAction& action,
                                                                const std::string& hit) {
    App* root = app();
    if (!root) return std::nullopt;
    int shown = exitConfirmationsShown();
    if (action.kind == MonkeyAction::Kind::Back) {
        // The back key opens a confirmation if none was showing and otherwise leaves the count
        // alone: from 0 it must become 1, and from 1 with one showing it must stay 1.
        int expected = exitCountBefore_ + (exitShowingBefore_ ? 0 : 1);
        if (root->isExitConfirmationShowing() && shown == expected) return std::nullopt;
        return BrokenInvariant{"one exit confirmation per back key",
                               std::to_string(exitCountBefore_) + " confirmation(s) before, " +
                                   std::to_string(shown) + " after"};
    }
    // A tap on "resume" counts only if the confirmation was up before it. Afterwards the
    // confirmation must be gone and the app running again.
    if (action.kind == MonkeyAction::Kind::Tap && hit == kResume && exitShowingBefore_) {
        if (!root->isExitConfirmationShowing() && host_.app().isRunning()) return std::nullopt;
        return BrokenInvariant{"\"resume\" resumes", root->isExitConfirmationShowing()
                                                         ? "the confirmation still shows"
                                                         : "the display layer is stopped"};
    }
    return std::nullopt;
}
