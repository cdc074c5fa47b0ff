#include "battle/connection/facade/Ingame_Socket.h"
