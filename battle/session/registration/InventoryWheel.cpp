#include "battle/session/registration/SessionRegistrationParts.h"

void RegisterInventoryWheel() {}
