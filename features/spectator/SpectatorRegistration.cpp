#include "features/spectator/SpectatorRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "features/spectator/SpectatorConnectionOverlays.h"

void RegisterFeaturesSpectator() {
    dw::SetRole<dw::ConnectionSpectatorScreens>(std::make_unique<SpectatorConnectionOverlays>());
}
