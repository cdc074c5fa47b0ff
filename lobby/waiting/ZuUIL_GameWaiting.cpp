/*
 * Drives the waiting room from joining to the change into the match. SetData_UserList, JoinUser
 * and DeleteLastLeftUser keep the player list and the perk, title and card maps, from which the
 * cards of the current part are filled. set_p_waitRoomStatus moves the room through its states:
 * COUNT_DOWN leads, in queue modes by way of the card reveal, to the CountDown routine, which sets
 * START and so changes the game scene. Ownership, settled by CheckOwnerBtn or SetOwner, decides
 * which buttons show. Clear resets the room both on entry and on closing, and replies that arrive
 * late reach the room through weak references.
 */
#include "lobby/waiting/ZuUIL_GameWaiting.h"

#include <algorithm>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Team.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

using namespace Duskwarden::Model;
using State = ZuUIL_GameWaiting::ZuE_STATE;

namespace {

// Times in seconds. With six players a team reveal waits 6 x 0.2 + 0.35 = 1.55 seconds, plus one
// frame for each card, before the numbers start.
constexpr float SoundGuardSeconds = 0.05f;
constexpr float LoadingAutoClose = 10.f;
constexpr float CloseButtonDelay = 2.f;
constexpr float RevealCardStep = 0.2f;
constexpr float RevealEmptyStep = 0.1f;
constexpr float VersusPause = 0.35f;

PlayMode Mode() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player record this is the enum's zero value, so callers need no null check of
    // their own.
    return player ? player->p_PlayMode : PlayMode{};
}
bool QueueMatch() { return PlayModeExtension::IsQueueMatch(Mode()); }
bool TeamMode() { return PlayModeExtension::IsTeamMode(Mode()); }
std::int64_t OwnUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // 0 stands for no signed-in user; a comparison with a number that may itself be 0 has to rule
    // that out first, as UpdateObserverUI does.
    return player && player->p_user() ? player->p_user()->userNum : 0;
}

using dw::waiting::FindIn;
using dw::waiting::FindObject;
using dw::waiting::Show;
// Shows or hides the whole object that carries the component. EnableButton below is the other
// switch: it changes whether a button is enabled, not whether its object is active, and the two
// are set independently.
template <class C>
void ShowOf(const pf::Ref<C>& component, bool show) {
    if (component) component.Get()->gameObject()->SetActive(show);
}
void EnableButton(const pf::Ref<ZuUIButton>& button, bool enable) {
    if (button) button.Get()->Enable(enable);
}

void ShowLoading(bool show, float closeTime = 0.f) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, closeTime);
}
dw::IMessageBox* GameWaitingBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

const dw::LobbyHooks& GameWaitingHooks() { return dw::LobbyHooks::Get(); }
bool ReadyRoomProgress() {
    return dw::Ask(GameWaitingHooks().zuBroadcastManagerIsReadyRoomProgress);
}
bool BindRoomPrize() { return dw::Ask(GameWaitingHooks().zuBroadcastManagerIsBindRoomPrize); }


// The user's entry of the map, made when missing, with the ids copied in.
void CopyPerks(ZuUIL_GameWaiting::PerkMap& map, std::int64_t user, const std::vector<std::int32_t>& ids) {
    auto& list = map[user];
    list.clear();
    list.insert(list.end(), ids.begin(), ids.end());
}

// The limit text of the chosen normal sub-mode.
std::string NormalLimitText() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? NormalMatchingModeExt::GetLimitedDesc(player->p_SelectedNormalMatching) : std::string();
}

} // namespace

// --- creation and the screen hooks ---

void ZuUIL_GameWaiting::_OnCreate() {
    pf::SceneObject* go = gameObject();
    // FindIn and FindObject accept a missing parent, so a template without this plate leaves both
    // slots empty instead of failing. The later Show and label calls test their slot before use.
    FindIn(FindObject(go, "Sprite_ObserverOwner", _observerOwnerObj), "Label_Nickname", _observerOwenerNicknameLabel);
    FindIn(go, "Label_WaitRoomState", _waitRoomStateLabel);
    pf::SceneObject* info = FindObject(go, "RoomInfo", _roomInfoObj);
    FindIn(info, "Label_Desc", _roomInfoDescLabel);
    FindIn(info, "Label_RoomCode", _roomInfoRoomCodeLabel);
    FindObject(go, "BroadcastReward", _broadcastRewardObj);
    FindIn(FindObject(go, "AverageLeague", _averageLeagueObj), "Label", _averageLeagueLabel);

    if (pf::SceneObject* close = ZuUIButton::EventClick(go, "Button_Close", [this] { ShowPopUp_LeftRoom(); }))
        _closeBtnObj = pf::Ref<pf::SceneObject>(close);
    // Hooks a button, keeps its weak reference and writes its caption. A button missing from the
    // template leaves its slot empty, and EnableButton and ShowOf then do nothing for it.
    const auto bind = [go](const char* name, const char* captionKey, pf::Ref<ZuUIButton>& slot, auto onClick) {
        pf::SceneObject* button = ZuUIButton::EventClick(go, name, std::move(onClick));
        if (!button) return;
        slot = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
        if (pf::SceneObject* label = ZuObjectFinder::FindChild(button, "Label"))
            if (auto* caption = label->GetComponent<pf::ui::Label>()) caption->SetText(LocalizationDB::Dynamic(captionKey));
    };
    bind("Button_Invite", "초대", _inviteBtn, [this] { OnClick_Btn_Invite(); });
    bind("Button_InviteAI", "AI초대", _inviteAIBtn, [this] { OnClick_Btn_InviteAI(); });
    bind("Button_Start", "시작", _startBtn, [this] { OnClick_Btn_Start(); });

    if (pf::SceneObject* chat = ZuObjectFinder::FindChild(go, "UIL_Chat")) {
        ZuUIL_Chat* widget = chat->GetComponent<ZuUIL_Chat>();
        // BuildTemplate places the room's chat box without its widget, so the widget is added
        // here. Init must run before _OnBegin, whose Clear already uses the chat's list and input.
        if (!widget) widget = chat->AddComponent<ZuUIL_Chat>();
        widget->Init();
        _chat = pf::Ref<ZuUIL_Chat>(widget);
    }
    _partNormal = pf::Ref<ZuUIL_GameWaitingPart_Normal>(
        FindPart<ZuUIL_GameWaitingPart_Normal>(ZuE_UI_PART::L_GameWaiting_Normal, "Part_Normal"));
    _partTeam = pf::Ref<ZuUIL_GameWaitingPart_Team>(
        FindPart<ZuUIL_GameWaitingPart_Team>(ZuE_UI_PART::L_GameWaiting_Team, "Part_Team"));
    _partTeamRoom = pf::Ref<ZuUIL_GameWaitingPart_TeamRoom>(
        FindPart<ZuUIL_GameWaitingPart_TeamRoom>(ZuE_UI_PART::L_GameWaiting_TeamRoom, "Part_TeamRoom"));
}

void ZuUIL_GameWaiting::_OnBegin() { Clear(); }

// Runs on both entry and closing, so a room starts with its buttons enabled, its plates reset and
// no players, whatever the previous one left behind.
void ZuUIL_GameWaiting::Clear() {
    Show(_closeBtnObj, false);
    Show(_observerOwnerObj, false);
    Show(_roomInfoObj, true);
    Show(_averageLeagueObj, false);
    EnableButton(_inviteBtn, true);
    EnableButton(_inviteAIBtn, true);
    EnableButton(_startBtn, true);
    SetStateLabel("", false);
    Show(_broadcastRewardObj, false);
    if (_chat) _chat.Get()->Clear();
    _joinedUserCharacters.clear();
    // While this is set, the start and AI buttons ignore presses; left over from an earlier room
    // it would block the new one.
    _isClickedStart = false;
    _isOwner = false;
    _isInvited = false;
    _isObserverMode = false;
    _readyItemsConsumed = false;
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_listInvitedFriends.clear();
    // The start button refuses an empty key, so the key of a room already left cannot be used to
    // start it again.
    ZuNetworkManager::Instance().secretRoomKey.clear();
    if (GameWaitingHooks().zuBroadcastManagerClearBindJoinReadyRoom) GameWaitingHooks().zuBroadcastManagerClearBindJoinReadyRoom();
}

void ZuUIL_GameWaiting::_CloseScene() {
    // Only queue matches stop the heartbeat sound here; the mode is read before Clear resets the
    // room.
    if (QueueMatch()) ZuSoundManager::Instance().StopHeartBeatFx();
    Clear();
}

void ZuUIL_GameWaiting::_ChangeScene(ZuE_UI_PART partType) {
    if (partType == ZuE_UI_PART::L_GameWaiting_Normal || partType == ZuE_UI_PART::L_GameWaiting_Team) {
        UpdateObserverUI();
        UpdateButtonAI();
        // ActiveOwner shows these buttons again if ownership comes to this player after the part
        // has opened.
        if (!_isOwner) {
            ShowOf(_inviteBtn, false);
            ShowOf(_startBtn, false);
        }
        // The close button was hidden by Clear and appears after the delay, unless the match is
        // about to start by then.
        StartRoutine(CloseButtonAfterDelay(), "CloseButton");
    } else if (partType == ZuE_UI_PART::L_GameWaiting_TeamRoom) {
        Show(_roomInfoObj, false);
        Show(_averageLeagueObj, false);
        Show(_closeBtnObj, false);
        Show(_broadcastRewardObj, false);
        SetStateLabel("", false);
        Show(_observerOwnerObj, false);
        ShowOf(_inviteBtn, false);
        ShowOf(_inviteAIBtn, false);
        ShowOf(_startBtn, false);
        ShowOf(_chat, false);
    }
}

pf::Routine ZuUIL_GameWaiting::CloseButtonAfterDelay() {
    co_await pf::WaitForSeconds(CloseButtonDelay);
    // Read after the wait, not before: if the count-down begins one second after the part opens,
    // the button would otherwise reappear at two seconds, although EnterCountDown has just hidden
    // it.
    const State s = _waitRoomStatus;
    if (s == State::COUNT_DOWN || s == State::EXIT_BAN || s == State::START) co_return;
    // Leaving is not offered in TEAM mode; ShowPopUp_LeftRoom returns at once there as well.
    if (Mode() != PlayMode::TEAM) Show(_closeBtnObj, true);
}

// True means the key press was dealt with here. During the count-down the player gets a notice
// instead of the leave question. In the other states before START the question opens, and its
// answer is checked once more against IsPossibleLeft.
bool ZuUIL_GameWaiting::_OnBack() {
    switch (_waitRoomStatus) {
    case State::START:
        return false;
    case State::COUNT_DOWN:
        if (dw::IMessageBox* box = GameWaitingBox()) box->ShowMessageFromGameText("게임이 시작되었습니다.", ZuE_MESSAGE_BOX_TYPE::OK, {});
        return true;
    default:
        ShowPopUp_LeftRoom();
        return true;
    }
}

// --- the state ---

int ZuUIL_GameWaiting::p_countDownMaxCount() const { return QueueMatch() ? 8 : 3; }

void ZuUIL_GameWaiting::set_p_waitRoomStatus(ZuE_STATE state) {
    // Stored before the handlers run, because they and the routines they start read the state. A
    // handler may also move it on: CountDown ends by setting START through this same method.
    _waitRoomStatus = state;
    switch (state) {
    case State::NONE:
        break;
    case State::WAIT:
        // The waiting clock starts only outside queue matches. Without a start time, EnterStart
        // finds nothing to measure and logs no waiting time.
        if (!QueueMatch()) {
            _waitStartTime = pf::DateTime::Now();
            SetAvgLeague(League::NONE);
        }
        break;
    case State::COUNT_DOWN:
        EnterCountDown();
        break;
    case State::SELECT_CHARACTER:
        if (_partTeamRoom) _partTeamRoom.Get()->SetTime(30);
        break;
    case State::EXIT_BAN:
        if (!QueueMatch()) SetStateLabel(LocalizationDB::Dynamic("곧 게임이 시작됩니다. 조금만 기다려주세요"), true);
        break;
    case State::START:
        EnterStart();
        break;
    }
}

// A leave question still open from before must not stay over the count-down or the change of
// scene.
void ZuUIL_GameWaiting::CloseMessageBox() {
    if (auto* box = ZuUIManager::Instance().p_messageBox<ZuUIG_BoxBase>()) box->Close();
}

// Hides what would let the player leave, spends the ready items, then takes one of two ways. A
// room outside the queue modes counts down at once from 3. A queue match reveals its players
// first, and MatchingEffect starts the count from 8 when it is done; TEAM also asks for the
// current team list before the reveal.
void ZuUIL_GameWaiting::EnterCountDown() {
    CloseMessageBox();
    Show(_roomInfoObj, false);
    Show(_closeBtnObj, false);
    ConsumeReadyItem();
    const PlayMode mode = Mode();
    if (!QueueMatch()) {
        StartCountDown();
    } else if (mode == PlayMode::TEAM) {
        Show(_closeBtnObj, false);
        Ingame_Socket* socket = Ingame_Socket::instance();
        if (!socket) return;
        // The reply can come after this screen is gone. The weak reference is tested on arrival,
        // where a captured this would dangle.
        const pf::Ref<ZuUIL_GameWaiting> self(this);
        socket->ReloadMathingTeamCharacters([self](std::shared_ptr<ReloadTeamResult> reply) {
            ZuUIL_GameWaiting* room = self.Get();
            if (!room) return;
            if (reply) {
                UserList list;
                for (const Character& c : reply->characters) list.push_back(std::make_shared<Character>(c));
                // The list must be in place before StartMatchingEffect below, since the reveal
                // copies the players from the room.
                room->UpdateListByTeam(std::move(list), 0, &reply->userPerkListMap);
            } else {
                // The reveal still runs, with the players the room already holds.
                ZuLogger::LogWarning("[ZuUIL_GameWaiting] no team list came back; the room's list stays");
            }
            // Takes the potential skill of the character the player enters with, so the user
            // record agrees with it before the match begins.
            if (ZuPlayerInfo* player = ZuPlayerInfo::Instance())
                if (player->p_user() && player->p_enterCharacter)
                    player->p_user()->activatedPotentialSkillId = player->p_enterCharacter->potentialSkillId;
            room->StartMatchingEffect();
        });
    } else if (mode == PlayMode::TOURNURMENT) {
        // Tournaments show no average league, and neither AI invitations nor chat, during the
        // reveal.
        SetAvgLeague(League::NONE);
        ShowOf(_inviteAIBtn, false);
        ShowOf(_chat, false);
        StartMatchingEffect();
    } else {
        ShowOf(_inviteBtn, false);
        ShowOf(_inviteAIBtn, false);
        ShowOf(_startBtn, false);
        ShowOf(_chat, false);
        StartMatchingEffect();
    }
}

void ZuUIL_GameWaiting::EnterStart() {
    ShowOf(_chat, false);
    _waitEndTime = pf::DateTime::Now();
    // Measured only when WAIT has set a start time. Waiting from 12:00:00 to 12:00:45, for
    // example, is logged as 45 seconds, with the player's league and the mode.
    if (_waitStartTime && _waitEndTime) {
        _waitingTime = *_waitEndTime - *_waitStartTime;
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        const League league = player && player->p_user() ? player->p_user()->league : League::NONE;
        EventLogger::Instance().LogWaitingTime(static_cast<std::int64_t>(_waitingTime.TotalSeconds()),
                                               static_cast<std::int32_t>(league), static_cast<std::int32_t>(Mode()));
        // Clearing both times keeps a second START from logging the same wait again.
        _waitStartTime.reset();
        _waitEndTime.reset();
    }
    SetStateLabel(LocalizationDB::Dynamic("게임이 시작됩니다"), true);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    CloseMessageBox();
    // CountDown may itself be the caller. Setting START is its last statement, so stopping the
    // routines here cuts off none of its work, while a pending close button or reveal is dropped
    // before the scene changes.
    StopAllRoutines();
    // Both flags are needed: the room has an observing owner, and this player is that owner. The
    // other players of such a room go to the normal match scene.
    ZuGameManager::Instance().ChangeScene(_isObserverMode && _isObserverPlayer ? ZuE_GAMESCENE_TYPE::Observer
                                                                               : ZuE_GAMESCENE_TYPE::Ingame);
}

void ZuUIL_GameWaiting::StartCountDown() { StartRoutine(CountDown(), "CountDown"); }

// Shows each number for one second and then starts. From 3 the label reads 3, 2, 1, and START is
// set after three seconds; a queue match takes eight.
pf::Routine ZuUIL_GameWaiting::CountDown() {
    SetStateLabel("", true);
    int n = p_countDownMaxCount();
    if (n < 1) co_return;
    while (n >= 1) {
        SetStateLabel(LocalizationDB::StringFormat("게임이 시작됩니다... {0}", n), true);
        co_await pf::WaitForSeconds(1.f);
        --n;
    }
    set_p_waitRoomStatus(State::START);
}

void ZuUIL_GameWaiting::SetStateLabel(const std::string& text, bool show) {
    if (!_waitRoomStateLabel) return;
    // The text is written even when the label is being hidden, so an old message cannot come back
    // when it is next shown.
    _waitRoomStateLabel.Get()->SetText(text);
    _waitRoomStateLabel.Get()->gameObject()->SetActive(show);
}

// --- the reveal ---

void ZuUIL_GameWaiting::StartMatchingEffect() {
    // Hides the cards before the routine starts, so that they can appear one after another.
    if (TeamMode()) {
        // The team cards belong to the Team part, so a player still in character selection is
        // moved there first.
        if (curPart == ZuE_UI_PART::L_GameWaiting_TeamRoom)
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_Team);
        if (_partTeam)
            for (ZuUIL_GameWaiting_Item* card : _partTeam.Get()->p_joinedUserItems()) card->gameObject()->SetActive(false);
    } else if (_partNormal) {
        for (ZuUIL_GameWaiting_Item* card : _partNormal.Get()->p_joinedUserItems()) card->gameObject()->SetActive(false);
    }
    StartRoutine(MatchingEffect(), "MatchingEffect");
}

pf::Routine ZuUIL_GameWaiting::MatchingEffect() {
    ZuSoundManager::Instance().StopBgm();
    if (Mode() == PlayMode::TEAM) {
        ZuUIL_GameWaitingPart_Team* team = _partTeam.Get();
        // The teams are fixed once the reveal runs, so the swap button is switched off.
        if (team) team->ActiveTeamSwapBtn(false);
        UserList shown;
        // A copy, because the routine pauses between cards and a join or a leave in a pause would
        // otherwise change the list under the loop.
        const UserList players = _joinedUserCharacters;
        for (const CharacterRef& player : players) {
            shown.push_back(player);
            if (!team) continue;
            // Lays out the players revealed so far. The frame that follows lets the part settle
            // before the card list is read.
            team->SortTeamList(shown);
            co_await pf::NextFrame{};
            const auto cards = team->p_joinedUserItems();
            // The newest player is the last one in shown: for the third player the size is 3 and
            // cards[2] gets the effect. This relies on the list being ordered by team, as
            // UpdateListByTeam leaves it; the size test covers a part with fewer cards than
            // players.
            if (shown.size() <= cards.size()) cards[shown.size() - 1]->ShowJoinEffect(true);
            co_await pf::WaitForSeconds(RevealCardStep);
        }
        if (ZuUIL_GameWaitingPart_Team* stamp = _partTeam.Get()) stamp->ShowMatchingEffect();
        co_await pf::WaitForSeconds(VersusPause);
        StartCountDown();
        co_return;
    }
    const std::vector<ZuUIL_GameWaiting_Item*> cards =
        _partNormal ? _partNormal.Get()->p_joinedUserItems() : std::vector<ZuUIL_GameWaiting_Item*>{};
    // A filled card takes 0.2 seconds and an empty one 0.1. Four players on six cards therefore
    // need 4 x 0.2 + 2 x 0.1 = 1.0 second. Places for which the part has no card cost no time.
    for (int i = 0; i < MAX_JOINED_USER_COUNT; ++i) {
        const bool exists = i < static_cast<int>(cards.size());
        if (i < static_cast<int>(_joinedUserCharacters.size())) {
            if (!exists) continue;
            SetJoinUserInfoAndActiveOn(cards[i], _joinedUserCharacters[i]);
            cards[i]->ShowJoinEffect(true);
            co_await pf::WaitForSeconds(RevealCardStep);
        } else if (exists) {
            cards[i]->gameObject()->SetActive(false);
            co_await pf::WaitForSeconds(RevealEmptyStep);
        }
    }
    StartCountDown();
}

// --- the players ---

void ZuUIL_GameWaiting::SetData_UserList(const BaseRoomResult& room, int myTeamNumber) {
    UserList list;
    list.reserve(room.characters.size());
    // The room gets its own copy of each character, so later changes of the team number do not
    // touch the reply.
    for (const Character& c : room.characters) list.push_back(std::make_shared<Character>(c));
    SetData_UserList(std::move(list), myTeamNumber, room.userPerkListMap, room.userTitleListMap,
                     room.userMatchingCardListMap);
}

void ZuUIL_GameWaiting::SetData_UserList(UserList joinUserList, int myTeamNumber, const PerkMap& perkList,
                                         const CodeMap& userTitleListMap, const CodeMap& userMatchingCardListMap) {
    // The three maps are merged, not replaced: a user named here gets the new entry, and entries
    // of users not named stay. They must be filled before the cards, which look up perks, title
    // and matching card by user number.
    for (const auto& [user, ids] : perkList) CopyPerks(_perkDic, user, ids);
    for (const auto& [user, code] : userTitleListMap) _titleDic[user] = code;
    for (const auto& [user, code] : userMatchingCardListMap) _matchingCardDic[user] = code;
    _joinedUserCharacters = std::move(joinUserList);
    InitWaitRoomStatus();

    const PlayMode mode = Mode();
    if (mode == PlayMode::TEAM_PRIVATE) {
        // The part receives the address of the member list, not a copy, so the list must remain a
        // member that outlives this call.
        if (_partTeam) _partTeam.Get()->SetData(&_joinedUserCharacters);
    } else if (mode == PlayMode::TEAM) {
        if (_waitRoomStateLabel) _waitRoomStateLabel.Get()->SetText("");
        // The own team, the local player first.
        UserList own;
        const std::int64_t me = OwnUserNum();
        for (const CharacterRef& c : _joinedUserCharacters) {
            if (!c || c->teamNumber != myTeamNumber) continue;
            // Puts the local player at the front and keeps the others in order. With user 7
            // playing and a team of 3, 7, 5, the list grows as 3, then 7 3, then 7 3 5.
            own.insert(c->userNum == me ? own.begin() : own.end(), c);
        }
        if (_partTeamRoom) _partTeamRoom.Get()->SetData(std::move(own), myTeamNumber, _perkDic, _titleDic);
    } else if (_partNormal) {
        _partNormal.Get()->SetData(&_joinedUserCharacters);
    }
    // Queue matches stop here: their cards are filled by the reveal, and they have no room owner
    // to look for.
    if (QueueMatch()) return;
    InitUserListAtJoinRoom(CurrentCards());
    CheckOwnerBtn();
}

void ZuUIL_GameWaiting::InitWaitRoomStatus() {
    const PlayMode mode = Mode();
    // Only queue modes show a searching text. One without a text of its own below, such as TEAM,
    // gets an empty but visible label.
    if (!PlayModeExtension::IsQueueMatch(mode)) return;
    std::string text;
    if (mode == PlayMode::NORMAL) {
        const std::string limit = NormalLimitText();
        text = LocalizationDB::StringFormat("{0}을 찾고 있습니다.\\n{1}", PlayModeExtension::GetName(mode), limit);
    } else if (mode == PlayMode::RANK || mode == PlayMode::TOURNURMENT) {
        text = LocalizationDB::StringFormat("{0}을 찾고 있습니다.", PlayModeExtension::GetName(mode));
    }
    SetStateLabel(text, true);
}

std::vector<ZuUIL_GameWaiting_Item*> ZuUIL_GameWaiting::CurrentCards() const {
    // Gives an empty list when the part is missing, so callers can loop over the cards without
    // testing for it.
    if (TeamMode()) return _partTeam ? _partTeam.Get()->p_joinedUserItems() : std::vector<ZuUIL_GameWaiting_Item*>{};
    return _partNormal ? _partNormal.Get()->p_joinedUserItems() : std::vector<ZuUIL_GameWaiting_Item*>{};
}

void ZuUIL_GameWaiting::InitUserListAtJoinRoom() { InitUserListAtJoinRoom(CurrentCards()); }

void ZuUIL_GameWaiting::InitUserListAtJoinRoom(const std::vector<ZuUIL_GameWaiting_Item*>& cards) {
    // In a private team room a card's place depends on the team, not on the order of joining, so
    // the part does the layout itself.
    if (Mode() == PlayMode::TEAM_PRIVATE) {
        if (_partTeam) _partTeam.Get()->SortTeamList(_joinedUserCharacters);
        return;
    }
    // Limits the loop to the shorter of the two lists; players beyond the last card are kept in
    // the room but not drawn.
    const std::size_t n = std::min(_joinedUserCharacters.size(), cards.size());
    for (std::size_t i = 0; i < n; ++i) {
        SetJoinUserInfoAndActiveOn(cards[i], _joinedUserCharacters[i]);
        // The effect plays for the last player shown, who is taken as the newest: with three
        // players, i = 2 alone passes true. The sound below follows the same player's league.
        cards[i]->ShowJoinEffect(i + 1 == n);
    }
    if (n > 0 && _joinedUserCharacters[n - 1]) PlaySound_JoinUserByLeague(_joinedUserCharacters[n - 1]->league);
    // Cards past the last player may still show someone from an earlier list, so they are hidden.
    for (std::size_t i = n; i < cards.size(); ++i) cards[i]->gameObject()->SetActive(false);
}

void ZuUIL_GameWaiting::SetJoinUserInfoAndActiveOn(ZuUIL_GameWaiting_Item* item, const CharacterRef& character) {
    if (!item || !character) return;
    item->gameObject()->SetActive(true);
    item->SetData(character);
    const std::int64_t user = character->userNum;
    // The icons are set only when perks are stored for this user; otherwise the card keeps what
    // SetData gave it.
    if (const auto perks = _perkDic.find(user); perks != _perkDic.end()) item->SetPerkIcon(&perks->second);
    const auto title = _titleDic.find(user);
    // JoinUser stores title and matching card together. A user without a title entry ends here,
    // before the matching card and the season are touched.
    if (title == _titleDic.end()) return;
    const ProductDB* products = GameDB::product();
    item->SetTitle(products ? products->FindResearcherTitle(title->second) : nullptr);
    if (const auto card = _matchingCardDic.find(user); card != _matchingCardDic.end())
        item->SetMatchingCard(products ? products->FindMatchingCard(card->second) : nullptr);
    item->UpdateSeason();
}

void ZuUIL_GameWaiting::JoinUser(const Character& joinUserChar, const std::vector<std::int32_t>& perkIdList,
                                 std::int32_t title, std::int32_t matchingCardCode) {
    const std::int64_t user = joinUserChar.userNum;
    // An empty list does not erase perks already stored for the user, while title and matching
    // card are overwritten on each join.
    if (!perkIdList.empty()) CopyPerks(_perkDic, user, perkIdList);
    _titleDic[user] = title;
    _matchingCardDic[user] = matchingCardCode;
    // A join can be reported for someone already in the list. The perks and title above are still
    // refreshed, but a second entry would give the user two cards and count twice towards a full
    // room.
    const bool known = std::any_of(_joinedUserCharacters.begin(), _joinedUserCharacters.end(),
                                   [&](const CharacterRef& c) { return c && c->userNum == user; });
    CharacterRef character = std::make_shared<Character>(joinUserChar);
    if (Mode() == PlayMode::TEAM && _partTeamRoom) _partTeamRoom.Get()->JoinTeamPlayer(character, perkIdList, title);
    if (!known) _joinedUserCharacters.push_back(character);
    else ZuLogger::LogWarning("[ZuUIL_GameWaiting.JoinUser] already in the room: " + joinUserChar.userNickname);
    InitWaitRoomStatus();
    if (QueueMatch()) return;
    CheckJoinUserListAndUIUpdate(true);
    if (Mode() == PlayMode::TEAM_PRIVATE) {
        std::vector<Character> copies;
        // The copies carry the team numbers the list already has, so UpdateTeamPrivate changes
        // none of them here; its use is to lay the cards out by team again after the fill by index
        // above.
        for (const CharacterRef& c : _joinedUserCharacters) if (c) copies.push_back(*c);
        UpdateTeamPrivate(copies);
    }
}

void ZuUIL_GameWaiting::DeleteLastLeftUser(const Character& leftUserChar) {
    // During character selection the team room part has its own view of the player, which has to
    // be told separately from the list below.
    if (Mode() == PlayMode::TEAM && _waitRoomStatus == State::SELECT_CHARACTER && _partTeamRoom)
        _partTeamRoom.Get()->ExitPlayer(leftUserChar.userNum);
    const auto removed = std::erase_if(_joinedUserCharacters, [&](const CharacterRef& c) {
        return c && c->userNum == leftUserChar.userNum;
    });
    // Nothing matched, so the list is unchanged; this is logged, and the screen is still
    // refreshed.
    if (removed == 0) ZuLogger::Log("[Remove 실패] = " + leftUserChar.userNickname);
    InitWaitRoomStatus();
    if (QueueMatch()) return;
    CheckJoinUserListAndUIUpdate(false);
    if (Mode() == PlayMode::TEAM_PRIVATE) {
        std::vector<Character> copies;
        for (const CharacterRef& c : _joinedUserCharacters) if (c) copies.push_back(*c);
        UpdateTeamPrivate(copies);
    }
}

// Fills the cards again from the start, so that after a leave the later players move up: if the
// second of four goes, the third takes card 1, the fourth card 2, and card 3 is hidden.
void ZuUIL_GameWaiting::CheckJoinUserListAndUIUpdate(bool isjoin) {
    const std::vector<ZuUIL_GameWaiting_Item*> cards = CurrentCards();
    const std::size_t count = _joinedUserCharacters.size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(MAX_JOINED_USER_COUNT) && i < cards.size(); ++i) {
        if (i < count) {
            SetJoinUserInfoAndActiveOn(cards[i], _joinedUserCharacters[i]);
            // On a leave the effect is not touched; nobody is new, and the last card would
            // otherwise play its entry again.
            if (isjoin) cards[i]->ShowJoinEffect(i + 1 == count);
        } else {
            cards[i]->gameObject()->SetActive(false);
        }
    }
    // Ownership comes first, because UpdateButtonAI reads the _isOwner that CheckOwnerBtn may just
    // have changed.
    CheckOwnerBtn();
    UpdateButtonAI();
}

void ZuUIL_GameWaiting::UpdateTeamPrivate(const std::vector<Character>& characters) {
    // Matches by user number, so the order of the given list does not matter and users not in the
    // room are ignored. The number is written into the shared Character, where other holders of
    // the same pointer see it too.
    for (const Character& given : characters)
        for (const CharacterRef& c : _joinedUserCharacters)
            if (c && c->userNum == given.userNum) c->teamNumber = given.teamNumber;
    InitUserListAtJoinRoom(CurrentCards());
}

void ZuUIL_GameWaiting::UpdateListByTeam(UserList list, int /*myTeamNumber*/, const PerkMap* perkList) {
    // A stable sort keeps the given order within each team: A2 B1 C2 D1 becomes B1 D1 A2 C2. An
    // empty entry counts as team 0 and goes to the front.
    std::stable_sort(list.begin(), list.end(), [](const CharacterRef& a, const CharacterRef& b) {
        return (a ? a->teamNumber : 0) < (b ? b->teamNumber : 0);
    });
    _joinedUserCharacters = std::move(list);
    // Replaces the perks outright, unlike SetData_UserList, which merges; without a perk list the
    // map ends up empty.
    _perkDic.clear();
    if (perkList) _perkDic = *perkList;
}

void ZuUIL_GameWaiting::SetPerk(const PerkApi::PerkPreset& preset) {
    if (_partTeamRoom) _partTeamRoom.Get()->SetPerk_My(preset);
    // The ids are gathered in full before any is stored, so the room never holds a half-updated
    // page.
    const PerkData* rows[] = {preset.GetPerkData(), preset.GetPerkData_NormalFirst(), preset.GetPerkData_NormalSecond()};
    std::vector<std::int32_t> ids;
    for (const PerkData* row : rows) {
        // A page naming a perk the table lacks keeps the stored perks.
        if (!row) {
            ZuLogger::LogWarning("[ZuUIL_GameWaiting.SetPerk] a perk of the page is not in the perk table: " + preset.name);
            return;
        }
        ids.push_back(row->id);
    }
    SetPerk(OwnUserNum(), std::move(ids));
}

void ZuUIL_GameWaiting::SetPerk(std::int64_t userNum, std::vector<std::int32_t> list) {
    const auto entry = _perkDic.find(userNum);
    // Changes an existing entry and never makes one: perks for a user the map does not know are
    // dropped.
    if (entry != _perkDic.end()) entry->second = std::move(list);
}

// --- owner and buttons ---

bool ZuUIL_GameWaiting::IsFullUser() const {
    return static_cast<int>(_joinedUserCharacters.size()) >= MAX_JOINED_USER_COUNT;
}

void ZuUIL_GameWaiting::CheckOwnerBtn() {
    // With an observing owner, SetOwner has already settled ownership from the observer's user
    // number, and a search for the host among the players must not override it.
    if (_isObserverMode) return;
    const PlayMode mode = Mode();
    // Modes that need no owner treat the local player as one, which shows the buttons.
    if (!PlayModeExtension::IsNecessaryCheckingOwner(mode)) {
        ActiveOwner(true);
        EnableInviteAIButton(true);
        return;
    }
    const auto host = std::find_if(_joinedUserCharacters.begin(), _joinedUserCharacters.end(),
                                   [](const CharacterRef& c) { return c && c->host; });
    // If no player is marked as host, the ownership decided earlier stays.
    if (host != _joinedUserCharacters.end()) ActiveOwner((*host)->userNum == OwnUserNum());
}

// The one place where _isOwner is set for a running room, together with the buttons that depend on
// it. Clear resets the flag without going through here.
void ZuUIL_GameWaiting::ActiveOwner(bool isOwner) {
    _isOwner = isOwner;
    const PlayMode mode = Mode();
    ShowOf(_inviteBtn, _isOwner && mode != PlayMode::TUTORIAL && mode != PlayMode::AI);
    // Enabling and showing are separate steps: an owner of a full room sees the AI button, but
    // disabled.
    EnableInviteAIButton(_isOwner);
    ShowOf(_inviteAIBtn, _isOwner);
    ShowOf(_startBtn, _isOwner);
    // This flag alone does not make the player an observer; EnterStart also requires
    // _isObserverMode.
    _isObserverPlayer = _isOwner;
    // The team swap is the owner's edit of a private team room.
    if (mode == PlayMode::TEAM_PRIVATE) EnableButton(_inviteAIBtn, false);
    if (_partTeam) _partTeam.Get()->ActiveTeamSwapBtn(mode == PlayMode::TEAM_PRIVATE && _isOwner);
    Show(_broadcastRewardObj, BindRoomPrize());
}

void ZuUIL_GameWaiting::EnableInviteAIButton(bool isEnable) {
    const PlayMode mode = Mode();
    // Private team rooms and a hidden room with a ready room in progress never enable AI
    // invitations, whatever the caller asks for.
    if (mode == PlayMode::TEAM_PRIVATE || (mode == PlayMode::HIDDEN && ReadyRoomProgress())) {
        EnableButton(_inviteAIBtn, false);
        return;
    }
    // A full room overrides a request to enable, so callers may pass true without counting the
    // players.
    if (isEnable && IsFullUser()) {
        ZuLogger::LogWarning("[Lobby_WaitRoom.SetInviteAlButton] room is full -> force enable false");
        isEnable = false;
    }
    EnableButton(_inviteAIBtn, isEnable);
}

void ZuUIL_GameWaiting::UpdateButtonAI() {
    // Enabled only with a free place, no observing owner and this player as owner; a change in any
    // of the three needs a new call.
    EnableInviteAIButton(static_cast<int>(_joinedUserCharacters.size()) < MAX_JOINED_USER_COUNT && !_isObserverMode &&
                         _isOwner);
}

// Locks the room's buttons while a start request is out; calling it with false clears the click
// flag and unlocks them, the AI button still subject to its own rules.
void ZuUIL_GameWaiting::EnableBtnsForMatchingStart(bool isClicked) {
    _isClickedStart = isClicked;
    EnableButton(_startBtn, !isClicked);
    EnableButton(_inviteBtn, !isClicked);
    EnableInviteAIButton(!isClicked);
}

// Clears the screen for the team swap; ActiveObjsForOnClickBtnTeamSwapComplete is its counterpart
// and must follow to bring the controls back.
void ZuUIL_GameWaiting::ActiveObjsForOnClickBtnTeamSwap() {
    Show(_closeBtnObj, false);
    ShowOf(_chat, false);
    ShowOf(_inviteBtn, false);
    ShowOf(_inviteAIBtn, false);
    ShowOf(_startBtn, false);
    Show(_broadcastRewardObj, false);
}

void ZuUIL_GameWaiting::ActiveObjsForOnClickBtnTeamSwapComplete() {
    Show(_closeBtnObj, true);
    ShowOf(_chat, true);
    ShowOf(_inviteAIBtn, true);
    ShowOf(_startBtn, true);
    // Friends cannot be invited while a ready room is in progress, so this button alone depends on
    // that state when the controls return.
    ShowOf(_inviteBtn, !ReadyRoomProgress());
    Show(_broadcastRewardObj, BindRoomPrize());
}

void ZuUIL_GameWaiting::ActiveObjsForCoveringJoinUserList() { ActiveObjsForOnClickBtnTeamSwapComplete(); }

// --- room information ---

void ZuUIL_GameWaiting::SetOwner(bool existOwner, const std::string& nick, std::int64_t userNum) {
    Show(_observerOwnerObj, existOwner);
    // The nickname is another player's text, so its mark-up symbols are escaped before it reaches
    // the label.
    if (_observerOwenerNicknameLabel) _observerOwenerNicknameLabel.Get()->SetText(pf::ui::Markup::EscapeSymbols(nick));
    ActiveOwner(userNum == OwnUserNum());
}

// Records who observes, then lets SetOwner show the plate and settle ownership. If the observer is
// user 42, the client signed in as 42 becomes the owner and the others do not.
void ZuUIL_GameWaiting::SetObserver(bool isObserver, const std::string& nick, std::int64_t userNum) {
    _isObserverMode = isObserver;
    _observerUserNum = userNum;
    _observerNickName = nick;
    SetOwner(isObserver, nick, userNum);
}

void ZuUIL_GameWaiting::UpdateObserverUI() {
    if (_roomInfoDescLabel) {
        const std::string desc = LocalizationDB::Dynamic("비공개") + "/" +
                                 LocalizationDB::Dynamic(_isObserverMode ? "방장 관전" : "방장 참가") + "/" +
                                 LocalizationDB::Dynamic(Mode() == PlayMode::TEAM_PRIVATE ? "SB_FM_014" : "SB_FM_013");
        _roomInfoDescLabel.Get()->SetText(desc);
    }
    if (!_chat) return;
    // 0 means no observer has been set, and OwnUserNum also gives 0 without a user; the first test
    // keeps those two from matching.
    if (_observerUserNum != 0 && _observerUserNum == OwnUserNum())
        _chat.Get()->CreateChat("[DBA107]" +
                                pf::ui::Markup::EscapeSymbols(
                                    LocalizationDB::Dynamic("캐릭터 슬롯을 터치하면 해당 유저를 강퇴할 수 있습니다.")) +
                                "[-]");
    else
        _chat.Get()->CreateChat(pf::ui::Markup::EscapeSymbols(LocalizationDB::Dynamic("대화를 할 수 있습니다.")));
}

void ZuUIL_GameWaiting::SetRoomCode(const std::string& code) {
    if (!_roomInfoRoomCodeLabel) return;
    pf::ui::Label* label = _roomInfoRoomCodeLabel.Get();
    // The order matters: a mode that hides its key shows a dash even when a ready room title
    // exists, and the title in turn takes the place of the code. Otherwise a code of AB12 appears
    // after the label's prefix.
    if (PlayModeExtension::IsHideRoomKey(Mode()))
        label->SetText(LocalizationDB::StringFormat("방 코드 : {0}", "-"));
    else if (ReadyRoomProgress() && GameWaitingHooks().zuBroadcastManagerBindJoinReadyRoomTitle)
        label->SetText(pf::ui::Markup::EscapeSymbols(GameWaitingHooks().zuBroadcastManagerBindJoinReadyRoomTitle()));
    else
        label->SetText(LocalizationDB::StringFormat("방 코드 : {0}", pf::ui::Markup::EscapeSymbols(code)));
}

void ZuUIL_GameWaiting::SetAvgLeague(League league) {
    // Values below 1 hide the plate instead of naming a league.
    if (static_cast<int>(league) < 1) {
        Show(_averageLeagueObj, false);
        return;
    }
    Show(_averageLeagueObj, true);
    if (_averageLeagueLabel) _averageLeagueLabel.Get()->SetText(LeagueExtension::GetLocalizationName(league));
}

void ZuUIL_GameWaiting::UpdateChat(const std::string& nickname, const std::string& msg) {
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_CHAT);
    // Each part has its own chat box, and the line goes to the one now on screen. The sound above
    // plays in either case.
    if (curPart == ZuE_UI_PART::L_GameWaiting_Normal || curPart == ZuE_UI_PART::L_GameWaiting_Team) {
        if (_chat) _chat.Get()->UpdateChat(nickname, msg);
    } else if (curPart == ZuE_UI_PART::L_GameWaiting_TeamRoom && _partTeamRoom) {
        _partTeamRoom.Get()->UpdateChat(nickname, msg);
    }
}

// --- the owner's buttons ---

void ZuUIL_GameWaiting::OnClick_Btn_Start() {
    const PlayMode mode = Mode();
    if (mode == PlayMode::TEAM_PRIVATE) {
        const auto red = std::count_if(_joinedUserCharacters.begin(), _joinedUserCharacters.end(),
                                       [](const CharacterRef& c) { return c && c->teamNumber == 1; });
        // A private team match needs exactly six players with three in team 1. Since the total is
        // fixed, the other three are outside it: 3 and 3 passes, while 4 and 2 or a room of five
        // gets the message.
        if (_joinedUserCharacters.size() != 6 || red != 3) {
            if (dw::IMessageBox* box = GameWaitingBox()) box->ShowMessageFromGameText("SB_FM_020", ZuE_MESSAGE_BOX_TYPE::OK, {});
            return;
        }
    }
    const std::string& roomKey = ZuNetworkManager::Instance().secretRoomKey;
    Ingame_Socket* socket = Ingame_Socket::instance();
    // A start already requested, a missing key or a missing socket ends the press without a
    // message.
    if (_isClickedStart || roomKey.empty() || !socket) return;
    if (_joinedUserCharacters.size() < 2) {
        if (dw::IMessageBox* box = GameWaitingBox())
            box->ShowMessageFromGameText("혼자서는 시작할 수 없습니다.", "시작 불가", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        return;
    }
    if (_waitRoomStatus == State::COUNT_DOWN || _waitRoomStatus == State::START) return;
    // The buttons are locked before the request goes out, so a second press during the wait finds
    // _isClickedStart set and sends nothing.
    EnableBtnsForMatchingStart(true);
    ShowLoading(true, LoadingAutoClose);
    socket->StartRoom(roomKey);
}

void ZuUIL_GameWaiting::OnClick_Btn_Invite() {
    if (auto* popup = ZuUIPopupManager::Instance().p_inviteFriend<ZuUIPopup>()) popup->SetData(std::any{});
}

void ZuUIL_GameWaiting::OnClick_Btn_InviteAI() {
    if (_isClickedStart || _waitRoomStatus == State::COUNT_DOWN || _waitRoomStatus == State::START || IsFullUser())
        return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    // Disabled until the reply, so that quick presses cannot ask for more AI players than there
    // are places.
    EnableButton(_inviteAIBtn, false);
    ShowLoading(true, LoadingAutoClose);
    const pf::Ref<ZuUIL_GameWaiting> self(this);
    socket->JoinAi([self](bool success) {
        // The overlay belongs to the UI manager, not to this room, so it is closed even when the
        // room is gone by the time the reply comes.
        ShowLoading(false);
        // Only a failure restores the button here. Outside queue modes JoinUser works it out again
        // when a player is added.
        if (!success)
            if (ZuUIL_GameWaiting* room = self.Get()) room->UpdateButtonAI();
    });
}

// --- leaving ---

bool ZuUIL_GameWaiting::IsPossibleLeft() const {
    // From the count-down on, the player is bound to the match; NONE, WAIT and SELECT_CHARACTER
    // still allow leaving.
    return _waitRoomStatus != State::COUNT_DOWN && _waitRoomStatus != State::EXIT_BAN && _waitRoomStatus != State::START;
}

void ZuUIL_GameWaiting::ShowPopUp_LeftRoom() {
    const PlayMode mode = Mode();
    if (mode == PlayMode::TEAM) return;
    dw::IMessageBox* box = GameWaitingBox();
    if (!box) return;
    // A queue match asks about leaving the queue, naming the mode; other rooms ask about leaving
    // the waiting room.
    const std::string message = PlayModeExtension::IsQueueMatch(mode)
                                    ? LocalizationDB::StringFormat("{0} 대기열에서\\n나갈까요?", PlayModeExtension::GetName(mode))
                                    : LocalizationDB::Dynamic("대기방을 나가시겠습니까?");
    const pf::Ref<ZuUIL_GameWaiting> self(this);
    box->ShowMessage(message, LocalizationDB::Dynamic("나가기"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         ZuUIL_GameWaiting* room = self.Get();
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK || !room) return;
                         // The state can move on while the question is open, so it is tested when
                         // the answer comes: an OK given after the count-down has begun brings a
                         // notice instead of a leave.
                         if (!room->IsPossibleLeft()) {
                             if (dw::IMessageBox* later = GameWaitingBox())
                                 later->ShowMessageFromGameText("곧 게임이 시작됩니다.", ZuE_MESSAGE_BOX_TYPE::OK, {});
                             return;
                         }
                         room->LeftRoom();
                     });
}

void ZuUIL_GameWaiting::LeftRoom() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Goes back to the lobby music the player has chosen, or to the default track when there is no
    // inventory to ask.
    ZuSoundManager::Instance().PlayBgm(player && player->p_invenManager ? player->p_invenManager->LobbyBGM()
                                                                        : std::string("Lobby_Bgm"));
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->LeftRoom(true);
}

// --- ready items and sounds ---

void ZuUIL_GameWaiting::ConsumeReadyItem() {
    // Once per room: a second count-down (an observer's start after a
    // player's) must not take the boosters twice.
    if (_readyItemsConsumed) return;
    _readyItemsConsumed = true;
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ProductDB* products = GameDB::product();
    if (!player || !player->p_invenManager || !products) return;
    ZuInvenManager& inven = *player->p_invenManager;
    const auto consume = [&](const std::optional<std::vector<std::string>>& ids) {
        // No list at all means nothing was chosen, which differs from an empty list only in form:
        // neither spends anything.
        if (!ids) return;
        for (const std::string& id : *ids) {
            const Product* product = products->Find(id);
            if (!product || !product->goods) continue;
            try {
                const InvenGoods* owned = inven.GetInvenGoods(product->goods->goodsType(), product->goods->subType());
                // An item that is not owned or already at zero is skipped, so the amount does not
                // fall below zero.
                if (!owned || owned->amount <= 0) continue;
                // The inventory hands out a const entry, so a copy is lowered and given back: 3
                // becomes 2.
                InvenGoods lowered = *owned;
                lowered.amount -= 1;
                inven.Update(lowered, false);
            } catch (const std::exception& e) {
                ZuLogger::LogWarning("[ZuUIL_GameWaiting.ConsumeReadyItem] product " + id + ": " + e.what());
            }
        }
    };
    consume(player->p_BoosterIdList);
    const League league = player->p_user() ? player->p_user()->league : League::NONE;
    // Players in the herbivore leagues keep their supplies; their boosters are spent like anyone
    // else's.
    if (!LeagueExtension::IsHerbivoreLeague(league)) consume(player->p_SupplyIdList);
}

void ZuUIL_GameWaiting::PlaySound(ZuE_SOUND_FX_TYPE type) {
    const float now = pf::Time::TimeSinceStart();
    // One guard for all sound types. After a sound at 10.00, one at 10.04 is dropped and one at
    // 10.06 plays. A dropped call leaves the stored time alone, so a steady stream of calls cannot
    // silence the sound for good.
    if (_lastSoundTime && now - *_lastSoundTime <= SoundGuardSeconds) return;
    dw::PlayUiSound(type);
    _lastSoundTime = now;
}

void ZuUIL_GameWaiting::PlaySound_JoinUserByLeague(League league) {
    if (QueueMatch()) return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // While the local player's league is still being assigned, joins make no league sound.
    if (player && player->IsAssigningLeague()) return;
    const std::string family = LeagueExtension::ToLeagueGroup(league);
    // The effect is found by its enum name, built from the league group, so a renamed enumerator
    // silences the join without an error; a group with no such name is simply quiet.
    const auto effect = PfEnumTable(ZuE_SOUND_FX_TYPE{}).FindName("WAITROOM_READY_" + family);
    if (effect) PlaySound(*effect);
}

// --- parts ---

ZuUIL_GameWaitingPart_Normal* ZuUIL_GameWaiting::p_partNormal() const { return _partNormal.Get(); }
ZuUIL_GameWaitingPart_Team* ZuUIL_GameWaiting::p_partTeam() const { return _partTeam.Get(); }
ZuUIL_GameWaitingPart_TeamRoom* ZuUIL_GameWaiting::p_partTeamRoom() const { return _partTeamRoom.Get(); }
ZuUIL_Chat* ZuUIL_GameWaiting::p_chat() const { return _chat.Get(); }

// --- the template ---

void ZuUIL_GameWaiting::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // The names given here are the keys _OnCreate searches by. Renaming one on this side only
    // leaves its slot empty, and the screen lacks that part without an error.
    pf::SceneObject* owner = Place(root, "Sprite_ObserverOwner", 0, 300);
    owner->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(*owner, "Label_Nickname", 0, 0, 6);
    Caption(root, "Label_WaitRoomState", 0, 250, 6);
    pf::SceneObject* info = Place(root, "RoomInfo", -450, 300);
    Caption(*info, "Label_Desc", 0, 0, 6);
    Caption(*info, "Label_RoomCode", 0, -30, 6);
    Place(root, "BroadcastReward", 450, 300)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Button(root, "Button_Close", 530, 310, 10, false);
    Caption(*Place(root, "AverageLeague", 300, 300), "Label", 0, 0, 6);
    Button(root, "Button_Invite", 100, -300, 10);
    Button(root, "Button_InviteAI", 320, -300, 10);
    Button(root, "Button_Start", 540, -300, 10);
    ZuUIL_Chat::BuildTemplate(*Place(root, "UIL_Chat", -430, -160));
    ZuUIL_GameWaitingPart_Normal::BuildTemplate(*Place(root, "Part_Normal", 0, 0));
    ZuUIL_GameWaitingPart_Team::BuildTemplate(*Place(root, "Part_Team", 0, 0));
    pf::SceneObject* teamRoomPart = Place(root, "Part_TeamRoom", 0, 0);
    ZuUIL_GameWaitingPart_TeamRoom::BuildTemplate(*teamRoomPart);
    pf::SceneObject* teamRoomChat = Place(*teamRoomPart, "UIL_Chat", -430, -160);
    ZuUIL_Chat::BuildTemplate(*teamRoomChat);
    // This chat box gets its widget in the template, whereas the room's own one above receives it
    // in _OnCreate.
    teamRoomChat->AddComponent<ZuUIL_Chat>();
    root.AddComponent<ZuUIL_GameWaiting>();
}
