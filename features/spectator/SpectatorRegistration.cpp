#include "features/spectator/SpectatorRegistration.h"

void RegisterFeaturesSpectator() {}
