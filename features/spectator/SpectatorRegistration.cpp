/*
 * Connects the spectator feature to the rest of the client in a single start-up function. It hands
 * over the overlay object for the battle connection, registers the broadcast screens' types and
 * templates, and then fills hook slots with small lambdas. The lambdas capture nothing and look up
 * the live spectator objects when they are called, so the slots can be filled before a spectator
 * exists. Code that calls through the hooks therefore needs no include of the spectator classes.
 */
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
#include "features/spectator/broadcast/BroadcastSettingView.h"
#include "features/spectator/broadcast/OlderLobbyRegistration.h"
#include "features/spectator/broadcast/ZuUIL_YVLive.h"
#include "features/spectator/broadcast/ZuUIL_YVLive_SettingPopup.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterFeaturesSpectator() {
    // Ownership moves to the role registry. The overlays look up SpectatorUIManager on each call,
    // so the object can be installed before that manager exists and holds no pointer to it.
    dw::SetRole<dw::ConnectionSpectatorScreens>(std::make_unique<SpectatorConnectionOverlays>());

    RegisterSpectatorViews();
    RegisterOlderLobbyBroadcast();

    // The live broadcast screen, its rows and tags, and the settings popup.
    pf::TypeRegistry::Register<ZuUIL_YVLive>("ZuUIL_YVLive");
    pf::TypeRegistry::Register<ZuUIL_YVLivePart_YVLive>("ZuUIL_YVLivePart_YVLive");
    pf::TypeRegistry::Register<ZuUIL_YVLivePart_WaitingRoom>("ZuUIL_YVLivePart_WaitingRoom");
    pf::TypeRegistry::Register<ZuUIL_YVLivePart_Help>("ZuUIL_YVLivePart_Help");
    pf::TypeRegistry::Register<ZuUIL_YVLivePart_YVLive_Item, ZuUIScrollViewItem>("ZuUIL_YVLivePart_YVLive_Item");
    pf::TypeRegistry::Register<ZuUIL_YVLivePart_YVLive_Item_Tag>("ZuUIL_YVLivePart_YVLive_Item_Tag");
    pf::TypeRegistry::Register<ZuUIL_YVLive_SettingPopup>("ZuUIL_YVLive_SettingPopup");
    pf::RegisterTemplate(ZuUIL_YVLive::TEMPLATE_NAME, &ZuUIL_YVLive::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_YVLivePart_YVLive_Item::TEMPLATE_NAME, &ZuUIL_YVLivePart_YVLive_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_YVLivePart_YVLive_Item_Tag::TEMPLATE_NAME,
                         &ZuUIL_YVLivePart_YVLive_Item_Tag::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_YVLive_SettingPopup::TEMPLATE_NAME, &ZuUIL_YVLive_SettingPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    RegisterBroadcastSettingViews();

    dw::CoreHooks::Get().destroySpectator = [] { Spectator::Destroy(); };
    dw::IngameActionHooks::Get().spectatorUpdate = [](std::shared_ptr<Duskwarden::Model::MyInfoData> reply,
                                                      bool fromTitle) {
        // The reply is dereferenced below, so a null one is logged and dropped here and
        // Spectator::Update does not run.
        if (!reply) {
            ZuLogger::LogError("[Spectator] start record is null");
            return;
        }
        Spectator::Update(*reply, fromTitle);
    };
    auto& socket = dw::IngameSocketHooks::Get();
    // An empty optional means that no spectator exists, which keeps that case apart from a play
    // mode whose number is 0.
    socket.spectatorPlayMode = []() -> std::optional<int> {
        if (Spectator* spectator = Spectator::inst()) return static_cast<int>(spectator->playMode());
        return std::nullopt;
    };
    // Does nothing while there is no log process, so the socket side need not check first.
    socket.spectatorLogProcessReadyGame = [] {
        if (SpectatorLogProcess* process = SpectatorLogProcess::Instance()) process->ReadyGame();
    };
}
