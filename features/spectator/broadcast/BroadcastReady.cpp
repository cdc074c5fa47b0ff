/*
 * Shows the manager's ready rooms as a list and turns a tap into a selection and a popup.
 * ListFiltering sorts the manager's own list object and gives the scroll content one RoomRef per
 * room, which the update callback binds to a row. A tap comes back through OnClickReadyItem, which
 * finds the room's index, marks it and opens the join view. The selection is stored on the rooms
 * and not on the rows, so a row bound to another room takes its colour from that room.
 */
#include "features/spectator/broadcast/BroadcastReady.h"

#include <algorithm>

#include "features/spectator/broadcast/BroadcastReadyRoomItem.h"
#include "features/spectator/broadcast/BroadcastReadyView.h"
#include "platform/engine/Transform.h"
#include "ui/lobbykit/BigPopupControl.h"

void BroadcastReady::OnInit() {
    if (!itemWrapContent) return;
    // The pointer form of any_cast gives null for an element of another type instead of throwing,
    // so such an item is skipped.
    itemWrapContent->onUpdateItem = [](pf::Transform* item, const std::any& element) {
        const auto* room = std::any_cast<RoomRef>(&element);
        if (!room || !item) return;
        if (auto* row = item->gameObject()->GetComponent<BroadcastReadyRoomItem>()) row->SetInfo(*room);
    };
    SUBVIEW_TEXT = "VOZU_CustomGameLobby_Main_Title";
    CREATE_BUTTON_TEXT = "VOZU_CustomGameLobby_CGCreate_Head";
    currentRoomIndex = -1;
}

void BroadcastReady::OnShow() { BroadcastRoomListSubView::OnShow(); }

void BroadcastReady::OnClickComboBoxItem(int /*language*/) {
    ZuLogger::LogError("[BroadcastReay.OnClickComboBoxItem] Ready Not Use LanguageComboBox");
}

void BroadcastReady::OnClickRefreshButton() {
    // The reloaded list may have another room at the old index, so the index is dropped before the
    // request.
    currentRoomIndex = -1;
    ZuBroadcastManager::Instance().ReadyRoomListAllDelay(1.f, {}, true);
}

void BroadcastReady::OnClickCreateRoomButton() {
    if (!ZuBroadcastManager::Instance().IsStreamer()) return;
    BigPopupControl* popup = BigPopupControl::inst();
    if (!popup) return;
    if (BroadcastReadyView* view = popup->GetBigPopupInst<BroadcastReadyView>()) view->SetRoomInformation(std::nullopt, false);
    popup->open(BigPopupCategory::BroadcastReadyView);
}

void BroadcastReady::ListFiltering(bool /*filtering*/, int /*language*/) {
    if (!filteringItemList) {
        ZuLogger::LogError("[BraodcastLive.FilteringBroadcastList] filteringRoomList is Null");
        return;
    }
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // The manager's own list object: the selection marks live on its rooms.
    filteringItemList = manager.p_readyRoomEmpty() ? std::make_shared<RoomList>() : manager.p_readyRoomList();
    // Sorts in place, so the manager's list changes order too. Rooms created at 10, 30 and 30 end
    // up as the two 30s in their earlier order, then the 10.
    std::stable_sort(filteringItemList->begin(), filteringItemList->end(),
                     [](const BroadcastReadyRoom& a, const BroadcastReadyRoom& b) { return a.createdAT > b.createdAT; });
    if (itemWrapContent) {
        OvikWrapContent::ItemList items;
        items.reserve(filteringItemList->size());
        // Built after the sort because a RoomRef stores a position. It also shares ownership of
        // the list, so a row still bound to a replaced list reads valid memory.
        for (std::size_t i = 0; i < filteringItemList->size(); ++i) items.emplace_back(RoomRef{filteringItemList, i});
        itemWrapContent->SetItemList(std::move(items));
    }
    if (listScrollView) listScrollView->ResetPosition();
}

void BroadcastReady::OnClickReadyItem(const BroadcastReadyRoom* room) {
    if (!room) {
        ZuLogger::LogError("[BraodcastReady.OnClickReadyItem] room is Null");
        return;
    }
    // The room's place in the shown list, by identity first, then by key for
    // an item bound to a list the manager has since replaced.
    int index = -1;
    for (std::size_t i = 0; filteringItemList && i < filteringItemList->size(); ++i)
        if (&(*filteringItemList)[i] == room) index = static_cast<int>(i);
    // Runs only if the identity search found nothing, and stops at the first match. Empty keys are
    // left out, or two rooms without a key would count as the same one.
    for (std::size_t i = 0; index < 0 && filteringItemList && i < filteringItemList->size(); ++i)
        if (!room->roomKey.empty() && (*filteringItemList)[i].roomKey == room->roomKey) index = static_cast<int>(i);
    if (index < 0) return;

    SetItemFocus(index);
    currentRoomIndex = index;
    BigPopupControl* popup = BigPopupControl::inst();
    if (!popup) return;
    // A copy, so the view's data does not depend on the list staying as it is while the popup
    // opens.
    const BroadcastReadyRoom chosen = (*filteringItemList)[static_cast<std::size_t>(index)];
    if (BroadcastReadyView* view = popup->GetBigPopupInst<BroadcastReadyView>()) view->SetRoomInformation(chosen, true);
    popup->open(BigPopupCategory::BroadcastReadyView);
}

// Rewrites the mark on every room, so at most one stays selected: index 2 in a list of five marks
// the third room and clears the other four, and -1 clears them all.
void BroadcastReady::SetItemFocus(int index) {
    if (filteringItemList)
        for (std::size_t i = 0; i < filteringItemList->size(); ++i)
            (*filteringItemList)[i].isSelect = static_cast<int>(i) == index;
    // Rows are collected at the first focus and then reused while the vector is not empty.
    if (roomItemList.empty() && itemWrapContent)
        for (BroadcastReadyRoomItem* item : itemWrapContent->gameObject()->GetComponentsInChildren<BroadcastReadyRoomItem>(true))
            roomItemList.emplace_back(item);
    // Rows that are not active are passed over; SetInfo colours them when they are next bound.
    for (const pf::Ref<BroadcastReadyRoomItem>& item : roomItemList)
        if (item && item->IsActiveAndEnabled()) item->SetColor();
}
