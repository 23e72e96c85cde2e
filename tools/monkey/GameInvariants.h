// What must hold after every action of the monkey, whatever the child did: no uncaught error,
// the stored player document equal to the one the game holds, no count below 0, coins only
// earned by the game's rewards and spent on purchases, one screen of a kind at a time, every
// modal pop-up over its overlay, the same display objects, animations and timers (those on the
// clocks among them) at every return to the home screen, and one exit confirmation per back key
// that "resume" always closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "MonkeyAction.h"

namespace engine {
class HeadlessHost;
class RecordingAnalytics;
}  // namespace engine
class App;

struct BrokenInvariant {
    std::string invariant;
    std::string detail;
};

class GameInvariants {
public:
    GameInvariants(engine::HeadlessHost& host, engine::RecordingAnalytics& analytics);

    // Takes what the checks after the action compare with.
    void before(const nlohmann::json& state);
    // Checks everything after `action`, which touched `hit` (the name of the object a tap went
    // to); `state` is the driver's state now.
    std::optional<BrokenInvariant> after(const MonkeyAction& action, const std::string& hit,
                                         const nlohmann::json& state);
    // Invariants evaluated so far.
    std::int64_t checked() const { return checked_; }
    // Returns to the home screen whose counts were compared with an earlier return that looked
    // alike.
    int homeReturns() const { return homeReturns_; }

private:
    struct Counts {
        std::size_t displayObjects = 0;
        std::size_t animations = 0;
        std::size_t timers = 0;
        std::size_t onClocks = 0;
        bool operator==(const Counts&) const = default;
        std::string describe() const;
    };

    std::optional<BrokenInvariant> noUncaughtError();
    std::optional<BrokenInvariant> storedEqualsHeld(const nlohmann::json& state);
    std::optional<BrokenInvariant> noCountBelowZero(const nlohmann::json& state);
    std::optional<BrokenInvariant> coinsOnlyByRewards(const nlohmann::json& state);
    std::optional<BrokenInvariant> oneScreenOfAKind();
    std::optional<BrokenInvariant> modalsOverTheirOverlays();
    std::optional<BrokenInvariant> nothingLeaksAtHome(const nlohmann::json& state);
    std::optional<BrokenInvariant> exitConfirmation(const MonkeyAction& action,
                                                    const std::string& hit);

    Counts counts();
    std::string homeLook(const nlohmann::json& state) const;
    App* app();
    int exitConfirmationsShown();
    // Coins plus what everything owned cost.
    static std::int64_t wealth(const nlohmann::json& document);
    // Coins' worth of power-ups used since `earlier`.
    static std::int64_t usedSince(const nlohmann::json& earlier, const nlohmann::json& now);
    static int levelsUnlockedSince(const nlohmann::json& earlier, const nlohmann::json& now);

    engine::HeadlessHost& host_;
    engine::RecordingAnalytics& analytics_;
    std::size_t uncaughtSeen_ = 0;
    nlohmann::json previous_;
    bool exitShowingBefore_ = false;
    int exitCountBefore_ = 0;
    bool wasHome_ = true;
    bool homeCountPending_ = false;
    // The counts at the last return, by how the home screen looked then.
    std::map<std::string, Counts> homeCounts_;
    std::set<std::string> reached_;
    int homeReturns_ = 0;
    std::int64_t checked_ = 0;
};
