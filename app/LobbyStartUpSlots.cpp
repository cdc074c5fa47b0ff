/*
 * Installs the functions the lobby calls for the ready room, the home banners and the research
 * room. Nothing happens at fill time beyond storing lambdas in the one shared LobbyHooks object;
 * each lambda looks up its manager or screen when it is called, so a screen may appear later than
 * the fill. The ready-room hooks pass straight through to the broadcast manager. The two banner
 * hooks convert the lobby's list record by record and hand the screen the whole new list in one
 * call.
 */
#include "app/LobbyStartUpSlots.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/SceneObject.h"

namespace {

using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;

// The product row of a product name; none without an id or a row.
std::optional<Product> ProductOfName(ProductName name) {
    // The table pointer and the id are both tested before Find runs, so a missing table or a name
    // without an id gives none. The row is copied into the result, which therefore does not depend
    // on the table afterwards.
    const std::string id = ZuProductConfig::GetProductId(name);
    const ProductDB* table = GameDB::product();
    const Product* product = table && !id.empty() ? table->Find(id) : nullptr;
    return product ? std::optional<Product>(*product) : std::nullopt;
}

// The entry at a lobby index of an optional list; none when it lies outside.
template <class T>
std::optional<T> EntryAt(const std::optional<std::vector<T>>& list, int index) {
    // The sign is tested before the cast below, where -1 would turn into a huge index. With three
    // entries, index 2 gives the last one and 3 gives none.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return std::nullopt;
    return (*list)[static_cast<std::size_t>(index)];
}

// Product is one type shared by many banners, so its entry is found by product name; for every
// other type the type itself is the key and the name is ignored.
ZuBannerConfig::Definition BannerEntry(ZuE_BANNER_TYPE type, ProductName name) {
    return type == ZuE_BANNER_TYPE::Product ? ZuBannerConfig::Instance().Find(name)
                                            : ZuBannerConfig::Instance().Find(type);
}

ZuUIL_Lobby_EventBannerViewer::BannerInfo ToBannerInfo(const dw::LobbyHooks::HomeBannerInfo& home) {
    ZuUIL_Lobby_EventBannerViewer::BannerInfo info;
    // The casts check no range: the lobby's numbers must be the values of these enumerations.
    info.bannerType = static_cast<ZuE_BANNER_TYPE>(home.bannerType);
    info.productName = static_cast<ProductName>(home.productName);
    info.bannerConfig = BannerEntry(info.bannerType, info.productName);
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The type decides which player list sourceIndex points into: index 2 is the third attendance
    // record for FIRST_IAP but the third pick-up event for CONFIRMED_PICK_UP. Other types ignore
    // the index.
    switch (info.bannerType) {
    case ZuE_BANNER_TYPE::Product: info.product = ProductOfName(info.productName); break;
    case ZuE_BANNER_TYPE::FIRST_IAP:
        info.attendanceEventRecord = EntryAt(player.p_attendanceEventRecords, home.sourceIndex);
        break;
    case ZuE_BANNER_TYPE::CONFIRMED_PICK_UP: info.pickUpEvent = EntryAt(player.p_pickUpEvents, home.sourceIndex); break;
    default: break;
    }
    // A banner without an expiry carries MinValue, so the screen must not read that value as a
    // date long past.
    info.expireDtm = home.expireDtm.value_or(pf::DateTime::MinValue);
    return info;
}

// Popups get the same table entry and product row as the strip's banners, but no event record, so
// no source index is read here.
ZuUIL_Lobby_EventBannerPopupViewer::PopupInfo ToPopupInfo(const dw::LobbyHooks::HomePopupInfo& home) {
    ZuUIL_Lobby_EventBannerPopupViewer::PopupInfo info;
    const auto type = static_cast<ZuE_BANNER_TYPE>(home.bannerType);
    const auto name = static_cast<ProductName>(home.productName);
    info.bannerConfig = BannerEntry(type, name);
    if (type == ZuE_BANNER_TYPE::Product) info.product = ProductOfName(name);
    info.expireDtm = home.expireDtm.value_or(pf::DateTime::MinValue);
    return info;
}

} // namespace

namespace app {

void FillLobbyStartUpSlots() {
    dw::LobbyHooks& hooks = dw::LobbyHooks::Get();
    hooks.zuBroadcastManagerIsReadyRoomProgress = [] { return ZuBroadcastManager::Instance().IsReadyRoomProgress(); };
    hooks.zuBroadcastManagerCreateReadyRoom = [] { return ZuBroadcastManager::Instance().p_createReadyRoom; };
    hooks.zuBroadcastManagerEnterReadyRoom = [] { return ZuBroadcastManager::Instance().p_enterReadyRoom; };
    hooks.zuBroadcastManagerJoinRoomPass = [] { return ZuBroadcastManager::Instance().p_joinRoomPass; };
    hooks.zuBroadcastManagerRequestCreateReadyRoom = [] { ZuBroadcastManager::Instance().RequestCreateReadyRoom(); };
    hooks.zuBroadcastManagerRequestJoinReadyRoom = [](int playMode, const std::string& roomKey,
                                                      const std::string& pass) {
        ZuBroadcastManager::Instance().RequestJoinReadyRoom(static_cast<Duskwarden::Model::PlayMode>(playMode), roomKey,
                                                            pass);
    };
    hooks.zuBroadcastManagerIsBindRoomPrize = [] { return ZuBroadcastManager::Instance().IsBindRoomPrize(); };
    // With no room bound the title is an empty string, so the lobby needs no separate test before
    // asking.
    hooks.zuBroadcastManagerBindJoinReadyRoomTitle = [] {
        const auto& room = ZuBroadcastManager::Instance().p_bindJoinReadyRoom;
        return room ? room->title : std::string();
    };
    // The waiting room closes: the ready-room flow ends with it.
    hooks.zuBroadcastManagerClearBindJoinReadyRoom = [] {
        ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
        // The two calls belong together: the reset makes the title hook above return an empty
        // string, and the flag ends the progress state.
        manager.p_bindJoinReadyRoom.reset();
        manager.SetReadyRoomProgress(false);
    };
    hooks.eventBannerViewerSetData = [](pf::SceneObject& viewer,
                                        const std::vector<dw::LobbyHooks::HomeBannerInfo>& list) {
        auto* strip = viewer.GetComponent<ZuUIL_Lobby_EventBannerViewer>();
        if (!strip) {
            ZuLogger::LogError("[LobbyStartUpSlots] the banner strip's object carries no ZuUIL_Lobby_EventBannerViewer");
            return;
        }
        std::vector<ZuUIL_Lobby_EventBannerViewer::BannerInfo> infos;
        // Order and count are kept, one record for each of the lobby's. An empty list still
        // reaches SetData, as an empty vector.
        for (const auto& home : list) infos.push_back(ToBannerInfo(home));
        strip->SetData(std::move(infos));
    };
    hooks.eventBannerPopupViewerSetData = [](const std::vector<dw::LobbyHooks::HomePopupInfo>& list) {
        auto* viewer = ZuUIPopupManager::Instance().p_eventBannerViewer();
        if (!viewer) {
            ZuLogger::LogError("[LobbyStartUpSlots] no UIL_EventBannerPopupViewer");
            return;
        }
        std::vector<ZuUIL_Lobby_EventBannerPopupViewer::PopupInfo> infos;
        for (const auto& home : list) infos.push_back(ToPopupInfo(home));
        // The list travels inside a std::any, so the receiver has to cast it back to exactly this
        // vector of PopupInfo; changing the element type here means changing it there too.
        viewer->SetData(std::any(std::move(infos)));
    };
    hooks.researchRoomSetActiveNavi = [] {
        // The navigation is switched off only on a room that exists, is active in the hierarchy
        // and is enabled; otherwise the call does nothing.
        auto* room = ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>();
        if (room && room->gameObject()->ActiveInHierarchy() && room->Enabled()) room->SetActiveNavi(false);
    };
}

} // namespace app
