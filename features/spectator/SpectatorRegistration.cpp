#include "features/spectator/SpectatorRegistration.h"

#include <memory>
#include <optional>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/model/MatchSideRecords.h"
#include "features/spectator/SpectatorConnectionOverlays.h"
#include "features/spectator/broadcast/OlderLobbyRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"

void RegisterFeaturesSpectator() {
    dw::SetRole<dw::ConnectionSpectatorScreens>(std::make_unique<SpectatorConnectionOverlays>());

    RegisterSpectatorViews();
    RegisterOlderLobbyBroadcast();

    dw::CoreHooks::Get().destroySpectator = [] { Spectator::Destroy(); };
    dw::IngameActionHooks::Get().spectatorUpdate = [](std::shared_ptr<Duskwarden::Model::MyInfoData> reply,
                                                      bool fromTitle) {
        if (!reply) {
            ZuLogger::LogError("[Spectator] start record is null");
            return;
        }
        Spectator::Update(*reply, fromTitle);
    };
    auto& socket = dw::IngameSocketHooks::Get();
    socket.spectatorPlayMode = []() -> std::optional<int> {
        if (Spectator* spectator = Spectator::inst()) return static_cast<int>(spectator->playMode());
        return std::nullopt;
    };
    socket.spectatorLogProcessReadyGame = [] {
        if (SpectatorLogProcess* process = SpectatorLogProcess::Instance()) process->ReadyGame();
    };
}
