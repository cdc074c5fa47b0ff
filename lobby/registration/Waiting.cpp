#include "lobby/registration/LobbyRegistrationParts.h"

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/RoomResults.h"
#include "data/records/Character.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_Chat_Item.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Team.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Character_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Skin_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

ZuUIL_GameWaiting* Room() { return ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>(); }

// The room's operation on the screen when it exists; nothing otherwise.
template <class F>
void WithRoom(F&& f) {
    if (ZuUIL_GameWaiting* room = Room()) f(*room);
}

void FillBattleConnectionSlots() {
    using State = ZuUIL_GameWaiting::ZuE_STATE;
    auto& socket = dw::IngameSocketHooks::Get();
    socket.waitingRoomExists = [] { return Room() != nullptr; };
    socket.waitingRoomBlockChat = [] {
        const ZuUIL_GameWaiting* room = Room();
        return room && room->p_isBlockChat();
    };
    socket.waitingRoomAvgLeague = [](int league) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetAvgLeague(static_cast<Duskwarden::Model::League>(league)); });
    };
    socket.waitingRoomJoinUser = [](const Duskwarden::Model::ChangeCharacter& user) {
        if (!user.character) return;
        WithRoom([&](ZuUIL_GameWaiting& r) {
            if (ZuUIL_GameWaitingPart_Team* team = r.p_partTeam()) team->CoveringJoinUserList();
            r.JoinUser(*user.character, user.perkIdList, user.titleCode, user.matchingCardCode);
        });
    };
    socket.waitingRoomLeftUser = [](const Duskwarden::Model::ChangeCharacter& user) {
        if (!user.character) return;
        WithRoom([&](ZuUIL_GameWaiting& r) {
            if (ZuUIL_GameWaitingPart_Team* team = r.p_partTeam()) team->CoveringJoinUserList();
            r.DeleteLastLeftUser(*user.character);
        });
    };
    socket.waitingRoomChat = [](const std::string& nick, const std::string& message) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.UpdateChat(nick, message); });
    };
    socket.waitRoomStatus = [] {
        const ZuUIL_GameWaiting* room = Room();
        return static_cast<int>(room ? room->p_waitRoomStatus() : State::NONE);
    };
    socket.setWaitRoomStatus = [](int status) {
        // A number outside the states is a caller's slip; the room keeps its state.
        if (status < static_cast<int>(State::NONE) || status > static_cast<int>(State::START)) {
            ZuLogger::LogWarning("[ZuUIL_GameWaiting] no room state " + std::to_string(status));
            return;
        }
        WithRoom([&](ZuUIL_GameWaiting& r) { r.set_p_waitRoomStatus(static_cast<State>(status)); });
    };
    socket.waitingRoomLeave = [] { WithRoom([](ZuUIL_GameWaiting& r) { r.LeftRoom(); }); };

    auto& actions = dw::IngameActionHooks::Get();
    actions.gameWaitingSetBlockChat = [](bool blocked) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.set_p_isBlockChat(blocked); });
    };
    actions.gameWaitingSetObserver = [](bool hasObserver, const std::string& nick, std::int64_t userNum) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetObserver(hasObserver, nick, userNum); });
    };
    actions.gameWaitingSetOwner = [](bool isOwner, const std::string& nick, std::int64_t userNum) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetOwner(isOwner, nick, userNum); });
    };
    actions.gameWaitingSetDataUserList = [](const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetData_UserList(room, myTeamNumber); });
    };
    actions.gameWaitingSetRoomCode = [](const std::string& roomKey) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetRoomCode(roomKey); });
    };
    actions.gameWaitingEnableBtnsForMatchingStart = [](bool enable) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.EnableBtnsForMatchingStart(enable); });
    };
    // --- the team waiting room (teamroom) ---
    dw::IngameSocketHooks::Get().gameWaitingUpdateTeamPrivate = [](const std::vector<Duskwarden::Model::Character>& characters) {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.UpdateTeamPrivate(characters); });
    };
    const auto pick = [] {
        ZuUIL_GameWaiting* room = Room();
        return room ? room->p_partTeamRoom() : nullptr;
    };
    dw::IngameSocketHooks::Get().teamRoomSetDataPlayer = [pick](std::int64_t user, int characterClass, int skinType,
                                                                int potentialSkillId,
                                                                const std::vector<std::int32_t>& perks) {
        if (auto* part = pick()) part->SetData_Player(user, characterClass, skinType, potentialSkillId, perks);
    };
    dw::IngameSocketHooks::Get().teamRoomReadyPlayer = [pick](std::int64_t user, bool isReady) {
        if (auto* part = pick()) part->ReadyPlayer(user, isReady);
    };
    dw::IngameSocketHooks::Get().teamRoomStartGame = [pick] {
        if (auto* part = pick()) part->StartGame();
    };
}


} // namespace

void RegisterLobbyWaiting() {
    pf::TypeRegistry::Register<ZuUIL_GameWaiting>("ZuUIL_GameWaiting");
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_Item>("ZuUIL_GameWaiting_Item");
    pf::TypeRegistry::Register<ZuUIL_GameWaitingPart_Normal>("ZuUIL_GameWaitingPart_Normal");
    pf::TypeRegistry::Register<ZuUIL_GameWaitingPart_Team>("ZuUIL_GameWaitingPart_Team");
    pf::TypeRegistry::Register<ZuUIL_GameWaitingPart_TeamRoom>("ZuUIL_GameWaitingPart_TeamRoom");
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_TeamRoom_Player_Item>("ZuUIL_GameWaiting_TeamRoom_Player_Item");
    pf::TypeRegistry::Register<ZuUIL_Chat>("ZuUIL_Chat");
    pf::TypeRegistry::Register<ZuUIL_Chat_Matching>("ZuUIL_Chat_Matching");
    pf::TypeRegistry::Register<ZuUIL_Chat_Item, ZuUIScrollViewItem>("ZuUIL_Chat_Item");
    pf::RegisterTemplate("UIL_Chat_Item", ZuUIL_Chat_Item::BuildTemplate);
    // The matching socket's chat queue reaches the team prepare room's chat.
    pf::RegisterTemplate("UIL_GameWaiting", ZuUIL_GameWaiting::BuildTemplate);
    pf::RegisterTemplate("UIL_GameWaiting_Item", ZuUIL_GameWaiting_Item::BuildTemplate);
    // --- the team pick's lists (teampick) ---
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_TeamRoom_Character_Item, ZuUIScrollViewItem>(
        "ZuUIL_GameWaiting_TeamRoom_Character_Item");
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_TeamRoom_Skin_Item, ZuUIScrollViewItem>(
        "ZuUIL_GameWaiting_TeamRoom_Skin_Item");
    pf::RegisterTemplate(ZuUIL_GameWaitingPart_TeamRoom::CharacterItemTemplate,
                         ZuUIL_GameWaiting_TeamRoom_Character_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_GameWaitingPart_TeamRoom::SkinItemTemplate, ZuUIL_GameWaiting_TeamRoom_Skin_Item::BuildTemplate);
    FillBattleConnectionSlots();
}
