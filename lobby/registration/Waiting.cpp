/*
 * Registers the waiting room, chat and team pick types with their templates, and connects the
 * battle side to the waiting room on the screen. LobbyWaitingRoom implements the
 * dw::BattleWaitingRoom role and forwards its calls to the current ZuUIL_GameWaiting, or to that
 * screen's team room part. It keeps no state: the screen is looked up afresh on each call, and a
 * call made while there is no screen does nothing or returns a neutral value. RegisterLobbyWaiting
 * installs the role as its last step.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include <cstdint>
#include <memory>
#include <string>

#include "battle/facade/BattleWaitingRoom.h"
#include "core/app/Roles.h"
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

// The pointer is fetched for each use and not stored, so a screen that has closed or been created
// anew since the last call is seen correctly. The result may be null.
ZuUIL_GameWaiting* Room() { return ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>(); }

// The room's operation on the screen when it exists; nothing otherwise.
template <class F>
void WithRoom(F&& f) {
    // The callable runs before this returns and is not kept, which is why the lambdas below can
    // capture their parameters by reference.
    if (ZuUIL_GameWaiting* room = Room()) f(*room);
}

// The room on the screen as the battle socket's notices and room replies
// reach it: each step reaches the screen when it exists.
class LobbyWaitingRoom final : public dw::BattleWaitingRoom {
public:
    // Lets a caller tell a missing screen from the neutral values that ChatBlocked and Status
    // return in that case.
    bool Exists() const override { return Room() != nullptr; }
    void SetBlockChat(bool blocked) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.set_p_isBlockChat(blocked); });
    }
    void SetObserver(bool hasObserver, const std::string& nick, std::int64_t userNum) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetObserver(hasObserver, nick, userNum); });
    }
    void SetOwner(bool isOwner, const std::string& nick, std::int64_t userNum) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetOwner(isOwner, nick, userNum); });
    }
    void SetUserList(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetData_UserList(room, myTeamNumber); });
    }
    void SetRoomCode(const std::string& roomKey) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetRoomCode(roomKey); });
    }
    void EnableMatchingStart(bool enable) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.EnableBtnsForMatchingStart(enable); });
    }
    // Without a screen chat counts as not blocked.
    bool ChatBlocked() const override {
        const ZuUIL_GameWaiting* room = Room();
        return room && room->p_isBlockChat();
    }
    // The number is cast as it stands, with no range check, so the caller must pass a value of the
    // League enum.
    void SetAvgLeague(int league) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.SetAvgLeague(static_cast<Duskwarden::Model::League>(league)); });
    }
    void JoinUser(const Duskwarden::Model::ChangeCharacter& user) override {
        // A notice without a character is dropped before the screen is looked up, because the
        // pointer is dereferenced below.
        if (!user.character) return;
        WithRoom([&](ZuUIL_GameWaiting& r) {
            // The team part exists only in some rooms, so it is tested separately. Its covering
            // step runs before the room takes in the new user.
            if (ZuUIL_GameWaitingPart_Team* team = r.p_partTeam()) team->CoveringJoinUserList();
            r.JoinUser(*user.character, user.perkIdList, user.titleCode, user.matchingCardCode);
        });
    }
    // The counterpart of JoinUser, with the same character check and the same covering step first;
    // the room then needs only the character to remove the user.
    void LeftUser(const Duskwarden::Model::ChangeCharacter& user) override {
        if (!user.character) return;
        WithRoom([&](ZuUIL_GameWaiting& r) {
            if (ZuUIL_GameWaitingPart_Team* team = r.p_partTeam()) team->CoveringJoinUserList();
            r.DeleteLastLeftUser(*user.character);
        });
    }
    void Chat(const std::string& nick, const std::string& message) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.UpdateChat(nick, message); });
    }
    // NONE is returned both when there is no screen and when the room itself is in that state; use
    // Exists to tell the two apart.
    State Status() const override {
        const ZuUIL_GameWaiting* room = Room();
        return room ? room->p_waitRoomStatus() : State::NONE;
    }
    void SetStatus(State status) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.set_p_waitRoomStatus(status); });
    }
    // Needs no captured values, since the room leaves by its own data.
    void Leave() override {
        WithRoom([](ZuUIL_GameWaiting& r) { r.LeftRoom(); });
    }
    void UpdateTeamPrivate(const std::vector<Duskwarden::Model::Character>& characters) override {
        WithRoom([&](ZuUIL_GameWaiting& r) { r.UpdateTeamPrivate(characters); });
    }
    // This and the next two calls go to the team room part and not to the room, so they need both
    // the screen and that part. If either is missing the call is dropped, and nothing is queued
    // for later.
    void SetTeamPlayer(std::int64_t userNumber, int characterClass, int skinType, int potentialSkillId,
                       const std::vector<std::int32_t>& perkList) override {
        if (ZuUIL_GameWaitingPart_TeamRoom* part = TeamRoom())
            part->SetData_Player(userNumber, characterClass, skinType, potentialSkillId, perkList);
    }
    void ReadyTeamPlayer(std::int64_t userNumber, bool isReady) override {
        if (ZuUIL_GameWaitingPart_TeamRoom* part = TeamRoom()) part->ReadyPlayer(userNumber, isReady);
    }
    void StartTeamGame() override {
        if (ZuUIL_GameWaitingPart_TeamRoom* part = TeamRoom()) part->StartGame();
    }

private:
    // Looks up in two steps, since a waiting room can be on the screen without a team room part.
    // Null covers both cases.
    static ZuUIL_GameWaitingPart_TeamRoom* TeamRoom() {
        ZuUIL_GameWaiting* room = Room();
        return room ? room->p_partTeamRoom() : nullptr;
    }
};

// Passes ownership of the adapter to the role table. As the adapter holds no pointer to a screen,
// it can be installed long before a waiting room is opened.
void PlayBattleWaitingRoom() {
    dw::SetRole<dw::BattleWaitingRoom>(std::make_unique<LobbyWaitingRoom>());
}


} // namespace

// Types that a list creates as scroll items name ZuUIScrollViewItem as a second type argument; the
// rest are registered alone. The Normal, Team and TeamRoom parts get no template of their own
// here.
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
    // --- the team pick's lists ---
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_TeamRoom_Character_Item, ZuUIScrollViewItem>(
        "ZuUIL_GameWaiting_TeamRoom_Character_Item");
    pf::TypeRegistry::Register<ZuUIL_GameWaiting_TeamRoom_Skin_Item, ZuUIScrollViewItem>(
        "ZuUIL_GameWaiting_TeamRoom_Skin_Item");
    // The character and skin templates take their names from the part's constants, so the strings
    // cannot drift away from the ones declared there.
    pf::RegisterTemplate(ZuUIL_GameWaitingPart_TeamRoom::CharacterItemTemplate,
                         ZuUIL_GameWaiting_TeamRoom_Character_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_GameWaitingPart_TeamRoom::SkinItemTemplate, ZuUIL_GameWaiting_TeamRoom_Skin_Item::BuildTemplate);
    // The role is installed once here, not each time a room opens.
    PlayBattleWaitingRoom();
}
