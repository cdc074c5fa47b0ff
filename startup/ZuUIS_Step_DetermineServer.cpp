/*
 * Calls End inside _Execute, so NextStep runs before Execute returns.
 */
#include "startup/ZuUIS_Step_DetermineServer.h"

void ZuUIS_Step_DetermineServer::_Execute() { End(); }
