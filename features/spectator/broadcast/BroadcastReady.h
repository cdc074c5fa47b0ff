#pragma once
// The broadcast panel's ready-room page: the open rooms streamers host,
// newest first; a tap opens the big popup's ready-room view in join mode,
// the setting button (streamers only) in create mode.
//
// Decided:
// - Rooms created at the same moment keep the order the server sent them
//   in (a stable sort, newest first).
// - A tap on a room that is no longer in the shown list (an item still bound
//   to a replaced list) opens the shown room of the same key, and does
//   nothing when no shown room has it.
// - The list shows a room's options, never its password.
#include <vector>

#include "features/spectator/broadcast/BroadcastRoomListSubView.h"

class BroadcastReadyRoomItem;

class BroadcastReady : public BroadcastRoomListSubView<Duskwarden::Model::BroadcastReadyRoom> {
public:
    using BroadcastReadyRoom = Duskwarden::Model::BroadcastReadyRoom;

    // What an item of the list is bound to: a room of a list object.
    struct RoomRef {
        std::shared_ptr<RoomList> list;
        std::size_t index = 0;
        const BroadcastReadyRoom* get() const { return list && index < list->size() ? &(*list)[index] : nullptr; }
    };

    void OnInit() override;
    void OnShow() override;
    void OnClickComboBoxItem(int language) override;
    void OnClickCreateRoomButton() override;
    void OnClickRefreshButton() override;
    void ListFiltering(bool filtering, int language) override;

    void OnClickReadyItem(const BroadcastReadyRoom* room);
    void SetItemFocus(int index);
    void SetRoomIndex(int index) { currentRoomIndex = index; }
    int CurrentRoomIndex() const { return currentRoomIndex; }

    std::vector<pf::Ref<BroadcastReadyRoomItem>> roomItemList;

private:
    int currentRoomIndex = -1;
};
