#pragma once
// The waiting room (L_GameWaiting): the last lobby screen before every
// match. It keeps the players of the room with their perks, titles and
// matching cards, shows them as cards on one of its three parts, runs the
// room's states (waiting for the owner, team character choice, count-down,
// start), offers the owner the start, invite and computer-player buttons,
// lets the player leave, and at START loads the battle scene (the spectator
// scene for the observing owner of an observed room).
//
// Everything is driven from outside: the matching overlay opens it for a
// queue match, the battle connection for a room and for every room
// notification (through the slots RegisterLobbyWaiting fills); the screen
// sends its room requests through the battle facade.
//
// The owner gates here (start, ban, computer players) only shape the
// buttons; the battle server decides who may start or ban.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/SoundEnums.h"
#include "data/records/LeagueRecords.h"
#include "net/api/PerkApi.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIScene.h"

namespace Duskwarden::Model {
struct BaseRoomResult;
struct Character;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
}
class ZuUIButton;
class ZuUIL_Chat;
class ZuUIL_GameWaiting_Item;
class ZuUIL_GameWaitingPart_Normal;
class ZuUIL_GameWaitingPart_Team;
class ZuUIL_GameWaitingPart_TeamRoom;

class ZuUIL_GameWaiting : public ZuUIScene, public dw::IGameWaitingScreen {
public:
    using Character = Duskwarden::Model::Character;
    using CharacterRef = std::shared_ptr<Character>;
    using UserList = std::vector<CharacterRef>;
    using PerkMap = std::map<std::int64_t, std::vector<std::int32_t>>;
    using CodeMap = std::map<std::int64_t, std::int32_t>;
    using League = Duskwarden::Model::League;

    // The most players a room holds.
    static constexpr int MAX_JOINED_USER_COUNT = 10;

    // --- the state ---
    ZuE_STATE p_waitRoomStatus() const override { return _waitRoomStatus; }
    // Stores the state, then runs its entry action.
    void set_p_waitRoomStatus(ZuE_STATE state);
    // 8 in queue matches, 3 in rooms.
    int p_countDownMaxCount() const;

    // --- the players ---
    // The room's players (shared with the cards) and their maps; queue
    // matches leave the cards blank until the reveal.
    void SetData_UserList(UserList joinUserList, int myTeamNumber, const PerkMap& perkList,
                          const CodeMap& userTitleListMap, const CodeMap& userMatchingCardListMap);
    void SetData_UserList(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber);
    // A joiner; a user number already in the room adds no second player.
    void JoinUser(const Character& joinUserChar, const std::vector<std::int32_t>& perkIdList, std::int32_t title,
                  std::int32_t matchingCardCode);
    // A leaver; one who is not in the room changes nothing and is logged.
    void DeleteLastLeftUser(const Character& leftUserChar);
    void UpdateTeamPrivate(const std::vector<Character>& characters);
    void UpdateListByTeam(UserList modiJoinUserList, int myTeamNumber, const PerkMap* perkList);
    // The local player's new perk page: the team room shows it, and the
    // player's entry takes its main, first and second perk ids.
    void SetPerk(const PerkApi::PerkPreset& preset);
    // Replaces a member's perks, only when the member has an entry.
    void SetPerk(std::int64_t userNum, std::vector<std::int32_t> list);
    // Places the players on the current part's cards again.
    void InitUserListAtJoinRoom();

    // --- the room ---
    void SetOwner(bool existOwner, const std::string& ownerNickName, std::int64_t ownerUserNum);
    void SetObserver(bool isObserver, const std::string& observerNickName, std::int64_t observerUserNum);
    void SetRoomCode(const std::string& code);
    void SetAvgLeague(League league);
    // A chat line "{0} : {1}", shown as text (never as label markup).
    void UpdateChat(const std::string& nickname, const std::string& msg);
    void EnableBtnsForMatchingStart(bool isClicked);
    // Lobby music, then the leave request when the battle socket exists.
    void LeftRoom();
    bool IsPossibleLeft() const;

    // --- the cards ---
    void SetJoinUserInfoAndActiveOn(ZuUIL_GameWaiting_Item* item, const CharacterRef& character);
    void StartMatchingEffect();
    // The effect, at most once per 0.05 s of game time.
    void PlaySound(ZuE_SOUND_FX_TYPE type);
    void ActiveObjsForOnClickBtnTeamSwap();
    void ActiveObjsForOnClickBtnTeamSwapComplete();
    void ActiveObjsForCoveringJoinUserList();

    // --- the buttons ---
    void OnClick_Btn_Start();
    void OnClick_Btn_Invite();
    void OnClick_Btn_InviteAI();
    void ShowPopUp_LeftRoom();

    // Back to the state of a fresh room (the maps and the wait start stay).
    void Clear();

    bool p_isOwner() const { return _isOwner; }
    bool p_isClickedStart() const { return _isClickedStart; }
    bool p_isInvited() const { return _isInvited; }
    void set_p_isInvited(bool invited) { _isInvited = invited; }
    bool p_isBlockChat() const { return _isBlockChat; }
    void set_p_isBlockChat(bool blocked) { _isBlockChat = blocked; }
    UserList& p_joinedUserCharacters() { return _joinedUserCharacters; }
    const UserList& p_joinedUserCharacters() const { return _joinedUserCharacters; }
    const PerkMap& p_perkDic() const { return _perkDic; }
    ZuUIL_GameWaitingPart_Normal* p_partNormal() const;
    ZuUIL_GameWaitingPart_Team* p_partTeam() const;
    ZuUIL_GameWaitingPart_TeamRoom* p_partTeamRoom() const;
    ZuUIL_Chat* p_chat() const;
    const std::optional<pf::DateTime>& p_waitStartTime() const { return _waitStartTime; }

    // The screen's object tree (template "UIL_GameWaiting").
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    bool IsFullUser() const;
    void InitWaitRoomStatus();
    void CheckJoinUserListAndUIUpdate(bool isjoin);
    void InitUserListAtJoinRoom(const std::vector<ZuUIL_GameWaiting_Item*>& cards);
    std::vector<ZuUIL_GameWaiting_Item*> CurrentCards() const;
    void CheckOwnerBtn();
    void ActiveOwner(bool isOwner);
    void EnableInviteAIButton(bool isEnable);
    void UpdateButtonAI();
    void UpdateObserverUI();
    void ConsumeReadyItem();
    void PlaySound_JoinUserByLeague(League league);
    void StartCountDown();
    void CloseMessageBox();
    void EnterCountDown();
    void EnterStart();
    pf::Routine CountDown();
    pf::Routine MatchingEffect();
    pf::Routine CloseButtonAfterDelay();
    void SetStateLabel(const std::string& text, bool show);

    pf::Ref<pf::SceneObject> _observerOwnerObj;
    pf::Ref<pf::ui::Label> _observerOwenerNicknameLabel;
    pf::Ref<pf::ui::Label> _waitRoomStateLabel;
    pf::Ref<pf::SceneObject> _roomInfoObj;
    pf::Ref<pf::ui::Label> _roomInfoDescLabel;
    pf::Ref<pf::ui::Label> _roomInfoRoomCodeLabel;
    pf::Ref<pf::SceneObject> _broadcastRewardObj;
    pf::Ref<pf::SceneObject> _closeBtnObj;
    pf::Ref<pf::SceneObject> _averageLeagueObj;
    pf::Ref<pf::ui::Label> _averageLeagueLabel;
    pf::Ref<ZuUIButton> _inviteBtn;
    pf::Ref<ZuUIButton> _inviteAIBtn;
    pf::Ref<ZuUIButton> _startBtn;
    pf::Ref<ZuUIL_Chat> _chat;
    pf::Ref<ZuUIL_GameWaitingPart_Normal> _partNormal;
    pf::Ref<ZuUIL_GameWaitingPart_Team> _partTeam;
    pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> _partTeamRoom;

    UserList _joinedUserCharacters;
    PerkMap _perkDic;
    CodeMap _titleDic;
    CodeMap _matchingCardDic;
    bool _isClickedStart = false;
    bool _isOwner = false;
    bool _isInvited = false;
    bool _isObserverMode = false;
    bool _isObserverPlayer = false;
    std::int64_t _observerUserNum = 0;
    std::string _observerNickName;
    std::optional<float> _lastSoundTime;
    bool _isBlockChat = false;
    // The ready items of this room were taken off the local inventory.
    bool _readyItemsConsumed = false;
    std::optional<pf::DateTime> _waitStartTime;
    std::optional<pf::DateTime> _waitEndTime;
    pf::TimeSpan _waitingTime;
    ZuE_STATE _waitRoomStatus = ZuE_STATE::NONE;
};
