#include "ui/lobbykit/LobbyKitRegistration.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace dw {

void RegisterLobbyWidgets() {
    pf::TypeRegistry::Register<ZuUIL_ExpiredTimeLabel>("ZuUIL_ExpiredTimeLabel");
}

} // namespace dw
