/*
 * Makes a destroyed bar leave the registry, so no later pause reaches it.
 */
#include "utils/PausableProgressBar.h"

#include "utils/CustomTools.h"

PausableProgressBar::~PausableProgressBar() { CustomTools::forgetProgressbar(this); }
