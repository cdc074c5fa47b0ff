/*
 * Keeps the lobby's copy of the broadcast directory by sending requests through BroadcastApi and
 * storing the replies in the singleton. Reply handlers reach the manager through Instance() and
 * carry the caller's callback along, so the state is stored before the callback runs. Creating a
 * room chains several steps: the request, a message box, a one-second wait and a reload of the
 * list.
 */
#include "features/spectator/ZuBroadcastManager.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuGlobalObject.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/BroadcastApi.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"

namespace {

// Gives nothing when there is no player or no user record, so callers can't mistake a default
// number for a signed-in user.
std::optional<std::int64_t> SignedInUserNum() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return std::nullopt;
    return player->p_user()->userNum;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it.
// References could dangle by the time the wait ends.
pf::Routine SendAfter(float delaySeconds, std::function<void()> send) {
    co_await pf::WaitForSeconds(delaySeconds);
    send();
}

} // namespace

void ZuBroadcastManager::LoadMyBroadcastRoom(std::function<void()> callback) {
    BroadcastApi::RequestStreamerLiveRoom([callback = std::move(callback)](const BroadcastApi::BroadcastResult& result) {
        ZuBroadcastManager& self = Instance();
        // Both records are overwritten as they come, so a reply without a room also clears the one
        // saved earlier.
        self.streamerInfo_ = result.broadcastInfo;
        self.savedMyRoom_ = result.broadcastRoom;
        // Decided: the room counts as ended once the whole span since its end
        // is not negative; the span's minutes component alone would also drop
        // a room with less than a minute still to run.
        if (self.savedMyRoom_ && (pf::DateTime::UtcNow() - self.savedMyRoom_->endDtm.ToUniversalTime()).TotalMinutes() >= 0)
            self.RemoveRoomsOf(self.savedMyRoom_->userNum);
        if (callback) callback();
    });
}

void ZuBroadcastManager::RequestBroadcastListAll(float delaySeconds, std::function<void()> callback) {
    // The lambda is mutable so that the callback can be moved on into the request. That spends the
    // stored callback, so send is good for one call.
    auto send = [callback = std::move(callback)]() mutable {
        BroadcastApi::RequestAllLiveRoom([callback = std::move(callback)](const BroadcastApi::BroadcastResult& result) {
            Instance().roomList_ = result.broadcastRoomList;
            if (callback) callback();
        });
    };
    if (delaySeconds <= 0.0f) {
        send();
        return;
    }
    // The delayed path needs a host object to run the routine. Without one, no request goes out
    // and the callback does not run.
    if (ZuGlobalObject* host = ZuGlobalObject::EnsureHost()) host->StartRoutine(SendAfter(delaySeconds, std::move(send)));
}

bool ZuBroadcastManager::IsExistMyRoom() const {
    const std::optional<std::int64_t> own = SignedInUserNum();
    return own && std::any_of(roomList_.begin(), roomList_.end(),
                              [&](const BroadcastRoom& room) { return room.userNum == *own; });
}

void ZuBroadcastManager::RemoveRoomsOf(std::int64_t userNum) {
    std::erase_if(roomList_, [&](const BroadcastRoom& room) { return room.userNum == userNum; });
}

// --- the lobby's broadcast prompt ---

void ZuBroadcastManager::CreateRoom(const BroadcastRoom& room, std::function<void()> callback) {
    BroadcastApi::RequestCreateLiveRoom(room, [callback = std::move(callback)](const BroadcastApi::BroadcastResult&) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->broadcastAlarmOff = false;
        // Copies the callback, since the box may be answered after this reply handler has
        // returned. A null callback is fine, as the list request tests it before calling.
        auto refresh = [callback](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { Instance().RequestBroadcastListAll(1.0f, callback); };
        // The key is chosen before the list is reloaded. Afterwards the list could already hold
        // the new room, and a first registration would read as an update.
        const char* key =
            Instance().IsExistMyRoom() ? "VOZU_YVLive_BCSetting_Popup_ConfirmB" : "VOZU_YVLive_BCSetting_Popup_ConfirmA";
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, refresh);
        else
            refresh(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    });
}

void ZuBroadcastManager::CreateRoom() {
    if (savedMyRoom_) {
        CreateRoom(savedMyRoom_->CopyBroadcastRoom(), nullptr);
        return;
    }
    LoadMyBroadcastRoom([] {
        ZuBroadcastManager& self = Instance();
        // Calls the two-argument overload, not this one, so a reply without a room ends here
        // instead of loading again.
        if (self.savedMyRoom_) self.CreateRoom(self.savedMyRoom_->CopyBroadcastRoom(), nullptr);
    });
}
