/*
 * Unregisters a dying game by its address, its derived part being already destroyed.
 */
#include "utils/ReloadableGame.h"

#include "utils/CustomTools.h"

ReloadableGame::~ReloadableGame() { CustomTools::forgetGame(this); }
