#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "data/records/Character.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "platform/engine/SceneObject.h"

void ZuUIL_GameWaitingPart_TeamRoom::SetData(std::vector<CharacterRef> members, int myTeamNumber) {
    members_ = std::move(members);
    p_myTeamNumber = myTeamNumber;
}

void ZuUIL_GameWaitingPart_TeamRoom::JoinTeamPlayer(const CharacterRef& character) {
    if (!character || character->teamNumber != p_myTeamNumber) return;
    const bool known = std::any_of(members_.begin(), members_.end(),
                                   [&](const CharacterRef& m) { return m && m->userNum == character->userNum; });
    if (!known) members_.push_back(character);
}

void ZuUIL_GameWaitingPart_TeamRoom::ExitPlayer(std::int64_t userNum) {
    std::erase_if(members_, [&](const CharacterRef& m) { return !m || m->userNum == userNum; });
}

void ZuUIL_GameWaitingPart_TeamRoom::UpdateChat(const std::string& nick, const std::string& message) {
    pf::SceneObject* chat = ZuObjectFinder::FindChild(gameObject(), "UIL_Chat");
    if (ZuUIL_Chat* widget = chat ? chat->GetComponent<ZuUIL_Chat>() : nullptr) widget->UpdateChat(nick, message);
}
