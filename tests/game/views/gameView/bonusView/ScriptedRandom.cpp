/*
 * Queues mid-slot draws, so pick 1 of 2 is 0.75, and serves them oldest first.
 */
#include "ScriptedRandom.h"

double ScriptedRandom::next() {
    if (_queued.empty()) return _rest.next();
    double value = _queued.front();
    _queued.pop_front();
    return value;
}

void ScriptedRandom::queuePick(int value, int size) { _queued.push_back((value + 0.5) / size); }
