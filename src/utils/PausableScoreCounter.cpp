/*
 * Empties the registry's counter slot on destruction if this counter holds it.
 */
#include "utils/PausableScoreCounter.h"

#include "utils/CustomTools.h"

PausableScoreCounter::~PausableScoreCounter() { CustomTools::forgetScoreCounter(this); }
