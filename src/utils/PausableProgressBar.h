// A bar that runs on time and can stop where it stands (the game's timer and save-me bars).
// Registered with CustomTools while it runs; it leaves the registry when it is destroyed.
#pragma once

class PausableProgressBar {
public:
    virtual ~PausableProgressBar();
    virtual void pause() = 0;
    virtual void resume() = 0;

protected:
    PausableProgressBar() = default;
    PausableProgressBar(const PausableProgressBar&) = default;
    PausableProgressBar& operator=(const PausableProgressBar&) = default;
};
