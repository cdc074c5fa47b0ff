#pragma once
// What the shop, the quests, the tournament, the tutorial and the lobby's
// screens are to the developer administration popup: they sit above the
// settings, so the application plays this role. Without a player the popup
// buys nothing, refreshes nothing and its product task reports a failure.
#include <functional>
#include <memory>
#include <string>

#include "data/records/ProductRecords.h"
#include "net/api/ProductApi.h"

namespace dw {

class SettingsAdminLobby {
public:
    // The purchase manager's answer: called on success only, with the reply.
    using PurchaseAnswer = std::function<void(const std::shared_ptr<ProductApi::PurchaseResult>&)>;

    virtual ~SettingsAdminLobby() = default;
    // ZuProductManager.UpdateAllProduct; `done` gets true when a reply came.
    virtual void UpdateAllProduct(std::function<void(bool replied)> done) = 0;
    // ZuProductManager.IsAvailableProduct.
    virtual bool IsAvailableProduct(const std::string& productId) const = 0;
    // ZuPurchaseManager.Purchase(product, answer, isCheckCurrency).
    virtual void Purchase(const Duskwarden::Model::Product& product, PurchaseAnswer answer, bool isCheckCurrency) = 0;
    // ZuUIL_LobbyGlobalUI_NaviBar.GoodsListRefresh while the lobby scene is
    // loaded; nothing elsewhere.
    virtual void RefreshLobbyGoods() = 0;
    // ZuLobbyQuestManager.RequestQuest.
    virtual void RequestQuest(std::function<void(bool success)> done) = 0;
    // ZuTournamentManager.RequestApi_Summary, then ZuUIL_Lobby.UpdateTournament.
    virtual void ReloadTournament() = 0;
    // ZuTutorialManager.ResetDB().
    virtual void ResetTutorial() = 0;
    // ZuTutorialManager.finishLoginOpenEvent = false.
    virtual void ClearFinishLoginOpenEvent() = 0;
};

} // namespace dw
