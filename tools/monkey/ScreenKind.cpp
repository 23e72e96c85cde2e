/*
 * Names what is on display from two sources: the driver's state for the screen at the bottom, and
 * a walk through the display tree for what lies over it. The walk gathers known names into a set,
 * and the order of the table below then decides which one counts as topmost. For a bonus screen
 * the name of the running puzzle comes from the live game, not from the state.
 */
#include "ScreenKind.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/display/Sprite.h"
#include "views/gameView/GameLauncher.h"
#include "views/gameView/bonusView/BaseBonusGame.h"
#include "views/gameView/bonusView/BonusGames.h"

namespace {
// The screens and pop-ups that show over the root view's screens, topmost kinds first.
constexpr std::array<const char*, 10> kShownOver = {
    "quitGameConfirmation", "alertView",   "alertCostumePurchase", "saveMeAlert",
    "dailyChallengeView",   "gameEndView", "pindoDressingEditor",  "pindoShop",
    "levelsMenu",           "menuView",
};

bool isShownOver(const std::string& name) {
    for (const char* known : kShownOver) {
        if (name == known) return true;
    }
    return false;
}

void collect(const engine::DisplayObject& object, std::set<std::string>& found) {
    // A hidden object hides its whole subtree, so the walk must stop here even if children are
    // marked visible themselves.
    if (!object.visible()) return;
    if (isShownOver(object.name())) found.insert(object.name());
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) collect(*sprite->getChildAt(i), found);
    }
}

// The class of the bonus puzzle under way, such as "BonusShapeMatch".
std::string puzzle() {
    BonusGames* bonus = GameLauncher::getInstance().bonusStage();
    BaseBonusGame* stage = bonus ? bonus->currentStage() : nullptr;
    if (!stage) return "between puzzles";
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*stage).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*stage).name();
}

std::string text(const nlohmann::json& value) {
    // A missing, null or non-string value becomes an empty string instead of a type error.
    return value.is_string() ? value.get<std::string>() : std::string();
}
}  // namespace

std::string ScreenKind::underneath(const nlohmann::json& state) {
    std::string kind = text(state.value("screen", nlohmann::json()));
    if (kind == "bonus") return kind + " " + puzzle();
    std::string subject = text(state.value("subject", nlohmann::json()));
    return subject.empty() ? kind : kind + " " + subject;
}

std::set<std::string> ScreenKind::shownOver(const engine::DisplayObject& root) {
    std::set<std::string> found;
    collect(root, found);
    return found;
}

std::string ScreenKind::current(const nlohmann::json& state, const engine::DisplayObject& root) {
    std::set<std::string> over = shownOver(root);
    // The table's order decides, not the set's alphabetical one: with "menuView" and
    // "quitGameConfirmation" both shown, the latter wins.
    for (const char* known : kShownOver) {
        if (over.count(known)) return known;
    }
    return underneath(state);
}
