#pragma once
// The directory of live broadcasts as the lobby holds it (the listed rooms,
// the player's streamer record and own saved room, the registration and
// removal of that room) and the open custom-game rooms streamers host (ready
// rooms): their list, and the creation of and entry into one, which asks the
// REST server for a battle server and opens the battle socket towards the
// waiting room.
//
// Requests show the loading overlay while they are out; a failed one is
// logged and calls nothing back, so a callback handed to an operation runs
// only after a successful reply. Delayed steps run on the persistent global
// object and so outlive screen changes.
//
// Decided:
// - A room reply that names no battle server is a failure: the overlay is
//   hidden, an error box titled "실패" says the request failed, and no socket
//   is opened (a socket towards an empty address could only fail later, with
//   the flow already marked as under way).
// - Room passwords (typed, stored for creation, or carried by listed rooms)
//   are never written to the log; the path builder escapes the room key and
//   the password as one path segment each.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/BroadcastRecords.h"
#include "platform/lib/Event.h"

class ZuBroadcastManager : public ZuSingleton<ZuBroadcastManager> {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    using BroadcastInfo = Duskwarden::Model::BroadcastInfo;
    using BroadcastReadyRoom = Duskwarden::Model::BroadcastReadyRoom;
    using PlayMode = Duskwarden::Model::PlayMode;
    using ReadyRoomList = std::vector<BroadcastReadyRoom>;

    // The settings chosen for a ready room to create.
    struct ReadyRoomInfo {
        std::string title;
        std::string password;
        bool hostObserver = false; // the host watches instead of playing
        PlayMode playMode{};
        std::map<std::int32_t, std::int32_t> prizeMap; // gems by rank index, 0 for first place
        bool enablePrize = false;
    };

    // --- live broadcasts ---

    // Asks for the player's streamer record and own room and stores both (a
    // missing one becomes none). When the own room has ended (its end is not
    // after now), the player's rooms leave the list. Then calls back.
    void LoadMyBroadcastRoom(std::function<void()> callback);
    // Shows the overlay, then after the delay (in the same frame for 0 or
    // less) asks for every listed room and keeps the reply's list (an empty
    // or missing one empties the list), then calls back.
    void RequestBroadcastListAll(float delaySeconds, std::function<void()> callback);

    // The player has a streamer record.
    bool IsStreamer() const { return streamerInfo_.has_value(); }
    // The list holds a room of the signed-in player.
    bool IsExistMyRoom() const;

    // Registers (or re-registers) the room for the signed-in player. On
    // success the lobby's prompt may be offered again (broadcastAlarmOff
    // cleared), a box confirms an update when the player's room was listed and
    // a registration otherwise, and once the box is answered the list is asked
    // for again after 1 s; the callback runs when it has arrived. A refusal is
    // the request's own (logged, a box for a missing address).
    void CreateRoom(const BroadcastRoom& room, std::function<void()> callback);
    // Registers the saved own room again for two hours from now, loading it
    // first when none is saved; without a room nothing is sent. No callback.
    void CreateRoom();
    // Removes the player's room. On success the lobby's prompt is dismissed
    // (broadcastAlarmOff set), a box says the room was removed, and once it is
    // answered the list is asked for again after 1 s; then the callback runs.
    // A room the server does not know is the request's own box.
    void ReleaseRoom(std::function<void()> callback);

    const std::optional<BroadcastRoom>& p_savedMyRoom() const { return savedMyRoom_; }
    const std::optional<BroadcastInfo>& p_streamerInfo() const { return streamerInfo_; }
    const std::vector<BroadcastRoom>& p_roomList() const { return roomList_; }

    // --- ready rooms ---

    // Raised when the ready-room list has been replaced.
    pf::Event<> OnUpdate;
    void Updated() { OnUpdate.Raise(); }

    // The list as last received. A reply replaces the list object whole, so a
    // view holding the old one keeps its contents (and its selection marks).
    const std::shared_ptr<ReadyRoomList>& p_readyRoomList() const { return readyRoomList_; }
    bool p_readyRoomEmpty() const { return readyRoomList_->empty(); }

    // Shows the overlay when asked, then after the delay (at least one frame)
    // runs the callback, on the persistent global object.
    void Request(std::function<void()> callback, float delaySeconds, bool showLoading);
    // Schedules ReadyRoomListAll after the delay and runs the callback at
    // once, before the list has been asked for.
    void ReadyRoomListAllDelay(float delaySeconds, std::function<void()> callback, bool showLoading);
    // Asks for the open ready rooms. A reply with a list (empty or not)
    // replaces the held one and raises OnUpdate; a reply without one is
    // logged and keeps the list, raising nothing.
    void ReadyRoomListAll();

    // Stores the settings of the room to create and marks a creation as
    // under way.
    void SetReadyRoomInfo(std::string title, std::string password, bool hostObserver, PlayMode playMode,
                          std::map<std::int32_t, std::int32_t> prizeMap, bool enablePrize);
    const ReadyRoomInfo& GetReadyRoom() const { return readyRoomInfo_; }

    // Asks the REST server for a ready room with the stored settings (the
    // battle options as host, observing as the settings say). On the reply
    // the room record (the server's key and host, the settings, the player as
    // host) becomes the bound room, the player's play mode and the network
    // manager's room key follow it, and a battle socket
    // "Ingame_Socket_ReadyRoom" creates the room on the battle server; its
    // reply enters the waiting room. A refusal shows the request's error box;
    // the flags stay set.
    void RequestCreateReadyRoom();
    // Asks the REST server to join the room (battle options neither host nor
    // observer; an empty or white-space password goes as "0"), then a battle
    // socket "Ingame_Socket_ReadyRoom" joins it on the battle server.
    void RequestJoinReadyRoom(PlayMode playMode, const std::string& roomKey, const std::string& password);
    // The battle options of both requests: the lobby's match options with the
    // host and observer flags.
    Duskwarden::Model::BattleOptionParam CreateBattleOptionParm(bool isHost, bool isObserver) const;

    // Set while the player creates (SetReadyRoomInfo) or enters (the ready
    // view, on confirming entry) a ready room; neither is cleared by success:
    // the waiting room clears both when it closes.
    bool p_createReadyRoom = false;
    bool p_enterReadyRoom = false;
    // The password typed for the room to join.
    std::string p_joinRoomPass;
    // The ready room being created or joined, or none.
    std::optional<BroadcastReadyRoom> p_bindJoinReadyRoom;

    bool IsReadyRoomProgress() const { return p_createReadyRoom || p_enterReadyRoom; }
    // Sets both flags.
    void SetReadyRoomProgress(bool value) { p_createReadyRoom = p_enterReadyRoom = value; }
    bool IsBindRoomPrize() const { return p_bindJoinReadyRoom && p_bindJoinReadyRoom->enablePrize; }

private:
    friend class ZuSingleton<ZuBroadcastManager>;
    ZuBroadcastManager() = default;
    void RemoveRoomsOf(std::int64_t userNum);

    std::vector<BroadcastRoom> roomList_;
    std::optional<BroadcastRoom> savedMyRoom_;
    std::optional<BroadcastInfo> streamerInfo_;
    std::shared_ptr<ReadyRoomList> readyRoomList_ = std::make_shared<ReadyRoomList>();
    ReadyRoomInfo readyRoomInfo_;
};
