#include "lobby/gameready/ZuUIL_GameReadyParts.h"

#include <string>

#include "battle/connection/matching/MatchingSocket.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_GameReadyPart_PvE::Awake() {
    // What the expedition does once its mode is let in is the expedition
    // screens' own; here the mode check sets the play mode.
    ZuUIButton::EventClick(gameObject(), kStartButton, [this] {
        if (auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene()))
            screen->CheckMode(Duskwarden::Model::PlayMode::LABYRINTH, {});
    });
}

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
