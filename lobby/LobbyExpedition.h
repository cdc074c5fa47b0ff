#pragma once
// What the expedition is to the lobby: its caches and tables the start-up
// refreshes, and the entering steps behind the game-ready screen's
// expedition tab. The application plays it; without a player the tab's
// steps do nothing.
#include <functional>
#include <optional>

#include "core/config/PvEEntryStart.h"
#include "data/records/LabyrinthData.h"

namespace dw {

class LobbyExpedition {
public:
    virtual ~LobbyExpedition() = default;
    // ZuPvEStatisticsManager.ClearCaching, ClearCalculateCaching and
    // ClearRequestTimeTable; ZuPvESkillDetailDB.Load and ZuPvEItemSkillDB.Load.
    virtual void ClearStatisticsCaching() = 0;
    virtual void ClearCalculateCaching() = 0;
    virtual void ClearStatisticsRequestTimeTable() = 0;
    virtual void LoadSkillDetailDB() = 0;
    virtual void LoadItemSkillDB() = 0;

    // ZuPvELobbyEntry.RequestInfo (LabyrinthApi.RequestInfoLabyrinth): the
    // callback gets the reply's stored run, none without one; no call on an
    // error.
    virtual void RequestInfo(std::function<void(const std::optional<Duskwarden::Model::LabyrinthData>&)> callback) = 0;
    // ZuPvELobbyEntry.PvEStartProgress(data, start): the continue box, the
    // unusable run's box, or a new run; then the expedition scene.
    virtual void PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data, PvEEntryStart start) = 0;
    // ZuPvELobbyEntry.Refresh and PurchaseTicket (LabyrinthApi.RequestRefresh
    // / RequestPurchaseTicket, then InvenApi.RequestInven): the callback runs
    // once both replies came; no call on an error.
    virtual void Refresh(std::function<void()> callback) = 0;
    virtual void PurchaseTicket(std::function<void()> callback) = 0;
};

} // namespace dw
