// A game screen that can start its question over: `init()` prepares and asks a fresh one.
// It leaves the CustomTools registry (the game in progress) when it is destroyed.
#pragma once

class ReloadableGame {
public:
    virtual ~ReloadableGame();
    virtual void init() = 0;

protected:
    ReloadableGame() = default;
    ReloadableGame(const ReloadableGame&) = default;
    ReloadableGame& operator=(const ReloadableGame&) = default;
};
