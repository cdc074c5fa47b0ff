#include "lobby/registration/LobbyRegistrationParts.h"

#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/matching/MatchingSocketHooks.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "platform/engine/SceneObject.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The overlay's matching overlay while the lobby scene is loaded, else none.
ZuUIL_MatchingUI* Matching() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return overlay ? overlay->p_matchingUI() : nullptr;
}

bool Waiting() {
    ZuUIL_MatchingUI* matching = Matching();
    return matching && matching->IsWaiting(false);
}

void Cancel() {
    if (ZuUIL_MatchingUI* matching = Matching()) matching->CancelMatch();
}

} // namespace

void RegisterLobbyOverlay() {
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI>("ZuUIL_LobbyGlobalUI");
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI_NaviBar>("ZuUIL_LobbyGlobalUI_NaviBar");
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI_GoodsItem>("ZuUIL_LobbyGlobalUI_GoodsItem");
    pf::TypeRegistry::Register<ZuUIL_BuffUI>("ZuUIL_BuffUI");
    pf::TypeRegistry::Register<ZuUIL_BuffUI_Item>("ZuUIL_BuffUI_Item");
    pf::TypeRegistry::Register<ZuUIL_MatchingUI>("ZuUIL_MatchingUI");
    pf::RegisterTemplate("UIL_LobbyGlobalUI", &ZuUIL_LobbyGlobalUI::BuildTemplate, pf::TemplateRoot::UI);

    auto& matching = dw::MatchingSocketHooks::Get();
    matching.matchingStripStartWaiting = [](std::int32_t playMode) {
        if (ZuUIL_MatchingUI* strip = Matching()) {
            strip->Show();
            strip->OnStartWaiting(static_cast<Duskwarden::Model::PlayMode>(playMode));
        }
    };
    matching.matchingStripSetWaiting = [](bool waiting, std::int32_t playMode) {
        ZuUIL_MatchingUI* strip = Matching();
        if (!strip) return;
        strip->SetWaiting(waiting);
        if (waiting) strip->SetPlayMode(static_cast<Duskwarden::Model::PlayMode>(playMode));
    };
    matching.matchingStripCancel = Cancel;

    auto& socket = dw::IngameSocketHooks::Get();
    socket.matchingStripExists = [] { return Matching() != nullptr; };
    socket.matchingStripWaiting = Waiting;
    socket.matchingStripSuccess = [] {
        if (ZuUIL_MatchingUI* strip = Matching()) strip->OnSuccessMatching();
    };

    auto& failed = dw::IngameRequestFailedHooks::Get();
    failed.matchingIsWaiting = Waiting;
    failed.cancelMatch = Cancel;
}
