// A number field that counts up over time (the game's score field) and can hold its count.
// Registered with CustomTools while it counts; it leaves the registry when it is destroyed.
#pragma once

class PausableScoreCounter {
public:
    virtual ~PausableScoreCounter();
    virtual void pauseSequence() = 0;
    virtual void resumeSequence() = 0;

protected:
    PausableScoreCounter() = default;
    PausableScoreCounter(const PausableScoreCounter&) = default;
    PausableScoreCounter& operator=(const PausableScoreCounter&) = default;
};
