// The game context's record of the game screen whose question is being timed, so a resume of the
// app can ask a fresh question. What runs on time
// needs no registering: it runs on its screen's clock, which the app pauses (GameContext::clock).
#pragma once

class ReloadableGame;

class CustomTools {
public:
    CustomTools() = delete;

    static void setCurrentGameInprogress(ReloadableGame* screen);
    static void removeCurrentGameInprogress();
    // Asks the game in progress, if any, for a fresh question (its init()).
    static void reloadCurrentGameInprogress();
    static ReloadableGame* currentGameInprogress();

private:
    friend class ReloadableGame;
    // Called by a screen as it is destroyed: forget every reference to it.
    static void forgetGame(const ReloadableGame* screen);
};
