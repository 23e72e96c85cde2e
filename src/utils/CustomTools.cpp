/*
 * Keeps one unowned pointer per game context to the screen in progress, which a reload asks for a
 * fresh question.
 */
#include "utils/CustomTools.h"

#include "GameContext.h"
#include "utils/ReloadableGame.h"

namespace {

struct Registry {
    ReloadableGame* gameInProgress = nullptr;
};

Registry& registry() { return GameContext::current().part<Registry>(); }

}  // namespace

void CustomTools::setCurrentGameInprogress(ReloadableGame* screen) {
    registry().gameInProgress = screen;
}

void CustomTools::removeCurrentGameInprogress() { registry().gameInProgress = nullptr; }

void CustomTools::reloadCurrentGameInprogress() {
    if (ReloadableGame* screen = registry().gameInProgress) screen->init();
}

ReloadableGame* CustomTools::currentGameInprogress() { return registry().gameInProgress; }

void CustomTools::forgetGame(const ReloadableGame* screen) {
    // Another screen may have registered since, so only the screen's own entry is cleared;
    // otherwise the pointer would dangle.
    if (registry().gameInProgress == screen) registry().gameInProgress = nullptr;
}
