#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"

#include <string>

#include "battle/connection/matching/MatchingSocket.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "platform/engine/SceneObject.h"

void ZuUIL_GameReadyPart_TeamRoom::MatchingStart() {
    // A plain team match starts the room it just made, before the member
    // list has said who hosts it.
    if (!p_isOwner && !p_isImmediatelyStart) return;
    const std::string& roomKey = ZuNetworkManager::Instance().secretRoomKey;
    MatchingSocket* socket = MatchingSocket::Instance();
    if (socket && !roomKey.empty()) socket->StartTeamMatching(roomKey);
}

void ZuUIL_GameReadyPart_TeamRoom::_ChangePart() {
    p_isExit = false;
    if (p_isImmediatelyStart) MatchingStart();
}

void ZuUIL_GameReadyPart_TeamRoom::_ClosePart() {
    p_isImmediatelyStart = false;
    p_isOwner = false;
}

ZuUIL_Chat_Matching* ZuUIL_GameReadyPart_TeamRoom::chat() const {
    pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), "Chat");
    return child ? child->GetComponent<ZuUIL_Chat_Matching>() : nullptr;
}

void ZuUIL_GameReadyPart_TeamRoom::InitChat() {
    if (ZuUIL_Chat_Matching* widget = chat()) widget->Init();
}
