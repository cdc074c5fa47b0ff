#pragma once
// The battle facade lives in facade/.
#include "battle/connection/facade/Ingame_Socket.h"
