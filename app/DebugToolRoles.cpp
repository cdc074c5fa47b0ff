/*
 * Plays two roles for the developer tools by forwarding their calls to the game's singleton
 * managers and to ObjectInteraction. Neither player holds state, so each call looks up its manager
 * or screen afresh. Answers return through the callbacks the tools hand in. SetDebugToolRoles
 * installs both players, and a tool reaches them through its role type.
 */
#include "app/DebugToolRoles.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/ui/ZuUIManager.h"
#include "features/codex/rooms/ObjectInteraction.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "settings/debug/SettingsAdminLobby.h"
#include "settings/debug/SettingsRoomInteractions.h"
#include "tutorial/ZuTutorialManager.h"

namespace app {

namespace {

class LobbyForAdminPopup final : public dw::SettingsAdminLobby {
public:
    void UpdateAllProduct(std::function<void(bool)> done) override {
        ZuProductManager::Instance().UpdateAllProduct(
            [done = std::move(done)](const ProductApi::ProductAllResult* reply) {
                // A null reply becomes false and any other reply true, whatever it contains; an
                // empty callback is skipped.
                if (done) done(reply != nullptr);
            });
    }
    bool IsAvailableProduct(const std::string& productId) const override {
        return ZuProductManager::Instance().IsAvailableProduct(productId);
    }
    void Purchase(const Duskwarden::Model::Product& product, PurchaseAnswer answer, bool isCheckCurrency) override {
        // The manager receives the address of the caller's product, not a copy made here.
        ZuPurchaseManager::Instance().Purchase(&product, std::move(answer), isCheckCurrency);
    }
    void RefreshLobbyGoods() override {
        // Outside the lobby scene this does nothing; inside it, a missing overlay or navigation
        // bar also ends the call quietly.
        if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
    }
    void RequestQuest(std::function<void(bool)> done) override {
        ZuLobbyQuestManager::Instance().RequestQuest(std::move(done));
    }
    void ReloadTournament() override {
        ZuTournamentManager::Instance().RequestApi_Summary([] {
            // The lobby is looked up inside the callback instead of being captured before the
            // request, so no screen pointer is held across it and an absent lobby is skipped.
            if (auto* lobby = ZuUIManager::Instance().p_lobbyUI<ZuUIL_Lobby>()) lobby->UpdateTournament();
        });
    }
    void ResetTutorial() override { ZuTutorialManager::Instance().ResetDB(); }
    void ClearFinishLoginOpenEvent() override { ZuTutorialManager::Instance().finishLoginOpenEvent = false; }
};

class RoomForInteractionTest final : public dw::SettingsRoomInteractions {
public:
    pf::Component* AddInteraction(pf::SceneObject& object, Duskwarden::Model::InteractType type,
                                  pf::Vector2 position) override {
        return ObjectInteraction::AddTo(object, type, position);
    }
};

} // namespace

void SetDebugToolRoles() {
    dw::SetRole<dw::SettingsAdminLobby>(std::make_unique<LobbyForAdminPopup>());
    dw::SetRole<dw::SettingsRoomInteractions>(std::make_unique<RoomForInteractionTest>());
}

} // namespace app
