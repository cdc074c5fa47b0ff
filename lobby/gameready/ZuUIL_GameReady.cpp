/*
 * Drives the game-ready screen: it binds the tabs, buttons and parts, shows the start buttons that
 * fit the play mode, and turns a press into a queue, room or tutorial request. UpdateButton
 * decides from the player's mode, invitation and room state which buttons appear. Apart from the
 * observer room, a press goes through RunPrelude, which checks the player, registers the loadout
 * and waits for a server reply before the actual step runs. Matchmaking requests then go out on a
 * MatchingSocket, private, AI and tutorial rooms on an Ingame_Socket. The steps share the room key
 * kept by the network manager and the last selected difficulty.
 */
#include "lobby/gameready/ZuUIL_GameReady.h"

#include "core/app/Roles.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/MatchingSocket.h"
#include "core/Hooks.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/IngameServerInfo.h"
#include "data/tables/TutorialDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyStories.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "net/api/EndpointApi.h"
#include "net/api/TutorialApi.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::BattleOptionParam;
using Duskwarden::Model::NormalMatchingMode;
using Duskwarden::Model::PlayMode;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using BoxType = ZuE_MESSAGE_BOX_TYPE;

constexpr float kJoinLoadingCloseTime = 10.0f;
constexpr const char* kNoticeTitle = "알림";
constexpr const char* kSocketPrivateRoom = "Ingame_Socket_PrivateRoom";
constexpr const char* kSocketTeamPrivateRoom = "Ingame_Socket_TeamPrivateRoom";

// May be null, so callers test it before use; code that reads ZuPlayerInfo::Get() instead works on
// a reference.
ZuPlayerInfo* Player() { return ZuPlayerInfo::Instance(); }
ZuNetworkManager& Network() { return ZuNetworkManager::Instance(); }
dw::LobbyHooks& Hooks() { return dw::LobbyHooks::Get(); }
dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Takes finished text, so callers localize keys first; the FromGameText variants below take the
// keys themselves. Without a message box nothing is shown and the handler is not called, so a step
// placed in the handler does not run either.
void ShowBox(const std::string& message, const std::string& title, BoxType type,
             Callback_MESSAGE_BOX handler = {}) {
    if (dw::IMessageBox* box = Box()) box->ShowMessage(message, title, type, std::move(handler));
}
void ShowBoxFromGameText(const std::string& key, BoxType type, Callback_MESSAGE_BOX handler = {}) {
    if (dw::IMessageBox* box = Box()) box->ShowMessageFromGameText(key, type, std::move(handler));
}
void ShowBoxFromGameText(const std::string& key, const std::string& titleKey, BoxType type,
                         Callback_MESSAGE_BOX handler = {}) {
    if (dw::IMessageBox* box = Box()) box->ShowMessageFromGameText(key, titleKey, type, std::move(handler));
}

void ShowLoading(bool show, float closeTime) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, closeTime);
}

// The flag outlives a single start. Tutorial 101 sets it, and the room and queue requests clear it
// again, so that a normal battle does not run as a tutorial.
void SetTutorial(bool isTutorial) {
    if (auto* tutorial = dw::RoleOf<dw::LobbyTutorial>()) tutorial->SetIsTutorial(isTutorial);
}

// A second queue or room while one runs would leave the first one orphaned
// on the server: the lobby's busy guard (with its blocking message), then
// the waiting room's.
bool MatchingRuns() {
    if (auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>())
        if (dw::IMatchingUI* matching = global->p_matchingUI(); matching && matching->IsWaiting(true)) return true;
    return Network().CheckMatching();
}

// A fresh battle option, or none (logged) without the battle connection.
std::shared_ptr<BattleOptionParam> BattleOption() {
    std::shared_ptr<BattleOptionParam> option = Network().GetBattleOption();
    if (!option) ZuLogger::LogError("[ZuUIL_GameReady] no battle option");
    return option;
}

void SetInvitedInWaitingRoom() {
    if (auto* room = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>()) room->set_p_isInvited(true);
}

bool IsReadyRoomProgress() {
    return dw::Ask(Hooks().zuBroadcastManagerIsReadyRoomProgress);
}
using dw::Ask;

// Gives null for a missing button as well as for a button without a label, so callers need only
// one test.
pf::ui::Label* FirstLabel(ZuUIButton* button) {
    return button ? button->gameObject()->GetComponentInChildren<pf::ui::Label>(true) : nullptr;
}
void SetLabel(pf::SceneObject* object, const char* child, const std::string& text) {
    if (pf::SceneObject* found = ZuObjectFinder::FindChild(object, child))
        if (auto* label = found->GetComponent<pf::ui::Label>()) label->SetText(text);
}

} // namespace

// Pads to two digits: index 1 gives Btn_Main_01. The names count from 1 while the button arrays
// count from 0, so the binding code passes i + 1.
std::string ZuUIL_GameReady::MainButtonName(int index) { return pf::Format("Btn_Main_{0:00}", index); }

// Drops whatever is not an ASCII digit and keeps the order and leading zeros: "12 a3" becomes
// "123", "007" stays "007", and "abc" becomes empty.
std::string ZuUIL_GameReady::RoomCodeDigits(std::string_view typed) {
    std::string code;
    for (const char c : typed)
        if (c >= '0' && c <= '9') code.push_back(c);
    return code;
}

// ---- creation and showing ----

void ZuUIL_GameReady::_OnCreate() {
    pf::SceneObject* root = gameObject();
    _tabObj = ZuObjectFinder::FindChild(root, kTab);
    _defaultInfoObj = ZuObjectFinder::FindChild(root, kInfo);

    struct TabEntry {
        const char* object;
        const char* key;
        ZuE_UI_PART part;
    };
    // The object names and the keys cross over: the single-play tab is
    // object 03 with key 02.
    const TabEntry tabs[] = {{kTabMultiPlay, "LOBBY_START_TAB_01", ZuE_UI_PART::L_GameReady_MultiPlay},
                             {kTabSinglePlay, "LOBBY_START_TAB_02", ZuE_UI_PART::L_GameReady_SinglePlay},
                             {kTabPvE, "LOBBY_START_TAB_03", ZuE_UI_PART::L_GameReady_PvE}};
    for (const TabEntry& tab : tabs) {
        // The part is copied into the handler because the table is a local that is gone by the
        // time the tab is pressed. A tab whose object is not found is skipped and the remaining
        // ones are still bound.
        pf::SceneObject* tabObject = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_GameReady, _tabObj.Get(),
                                                               tab.object, [this, part = tab.part] { OnClick_Tab(part); });
        if (!tabObject) continue;
        ZuUIManager::Instance().SetUILabel(tabObject, "Label_Selected", tab.key, true);
        ZuUIManager::Instance().SetUILabel(tabObject, "Label_UnSelected", tab.key, true);
        if (tab.part == ZuE_UI_PART::L_GameReady_PvE && ZuPlayerInfo::Get().IsHideLabyrinth)
            tabObject->SetActive(false);
    }
    if (_defaultInfoObj) ZuUIManager::Instance().SetUILabel(_defaultInfoObj.Get(), "Label", "LOBBY_START_DESC_01", true);

    // The picture takes no touches.
    _skinRendererObj = ZuObjectFinder::FindChild(root, kSkinRenderer);
    if (_skinRendererObj)
        if (auto* collider = _skinRendererObj->GetComponent<pf::Collider2D>()) collider->SetEnabled(false);

    _matchingSettingLimitedBtnGridObj = ZuObjectFinder::FindChild(root, kLimitedRow);
    // Both rows use the same child names, so each button is looked up under its own row rather
    // than under the root. A missing row leaves its slots empty, and the show functions skip empty
    // slots.
    for (int i = 0; i < kLimitedButtons; ++i)
        if (_matchingSettingLimitedBtnGridObj)
            _matchingSettingLimitedBtns[i] = ZuUIButton::AddComponent(_matchingSettingLimitedBtnGridObj.Get(),
                                                                      MainButtonName(i + 1));
    _matchingSettingNormalBtnGridObj = ZuObjectFinder::FindChild(root, kNormalRow);
    for (int i = 0; i < kNormalButtons; ++i)
        if (_matchingSettingNormalBtnGridObj)
            _matchingSettingNormalBtns[i] = ZuUIButton::AddComponent(_matchingSettingNormalBtnGridObj.Get(),
                                                                     MainButtonName(i + 1));

    if (pf::SceneObject* setting = ZuObjectFinder::FindChild(root, kSetting)) {
        // A settings panel already on the object is reused, so there is never a second one added
        // beside it; either way it is initialized for this scene before it is stored.
        auto* panel = setting->GetComponent<ZuUIL_GameReadySetting>();
        if (!panel) panel = setting->AddComponent<ZuUIL_GameReadySetting>();
        panel->Init(ZuE_UI_SCENE::L_GameReady);
        _gameReadySetting = panel;
    }
    _partMultiPlay = FindPart<ZuUIL_GameReadyPart_MultiPlay>(ZuE_UI_PART::L_GameReady_MultiPlay, "Part_MultiPlay");
    _partPvE = FindPart<ZuUIL_GameReadyPart_PvE>(ZuE_UI_PART::L_GameReady_PvE, "Part_PvE");
    _partSinglePlay = FindPart<ZuUIL_GameReadyPart_SinglePlay>(ZuE_UI_PART::L_GameReady_SinglePlay, "Part_SinglePlay");
    _partTeamRoom = FindPart<ZuUIL_GameReadyPart_TeamRoom>(ZuE_UI_PART::L_GameReady_TeamRoom, "Part_TeamRoom");
    // The team room part gets its Init here, before any of this screen's code asks it for its
    // exit, owner or start state.
    if (ZuUIL_GameReadyPart_TeamRoom* room = _partTeamRoom.Get()) room->Init();
}

void ZuUIL_GameReady::_OnBegin() { Clear(); }

void ZuUIL_GameReady::_ChangeScene(ZuE_UI_PART part) {
    if (ZuPlayerInfo* player = Player(); player && player->p_enterCharacter && _skinRendererObj) {
        // The renderer is reached through an interface, so the components are walked and tested by
        // cast; the ones that do not implement it are passed over. Without an entering character
        // the picture keeps what it showed.
        for (pf::Component* component : _skinRendererObj->GetComponents<pf::Component>())
            if (auto* renderer = dynamic_cast<dw::ISkinRenderer*>(component))
                renderer->SetSkin(player->p_enterCharacter->activeCharacterSkinType, false, false, true);
    }
    // The tab bar is switched on before a tab is marked, because the team room part hides the bar
    // and a change from there to another part has to bring it back.
    const auto selectTab = [this](const char* tab) {
        if (_tabObj) _tabObj->SetActive(true);
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_GameReady, tab);
    };
    switch (part) {
    case ZuE_UI_PART::L_GameReady_MultiPlay: selectTab(kTabMultiPlay); break;
    case ZuE_UI_PART::L_GameReady_PvE:
        selectTab(kTabPvE);
        if (_defaultInfoObj) _defaultInfoObj->SetActive(false);
        break;
    case ZuE_UI_PART::L_GameReady_SinglePlay: selectTab(kTabSinglePlay); break;
    case ZuE_UI_PART::L_GameReady_TeamRoom:
        if (_tabObj) _tabObj->SetActive(false);
        break;
    default: break;
    }
}

// Closing ends the invitation along with the screen. UpdateButton and the start step both branch
// on p_Invited, so a value left set would give the next visit the invited player's buttons and
// joins.
void ZuUIL_GameReady::_CloseScene() {
    Clear();
    if (ZuPlayerInfo* player = Player()) {
        player->p_Invited = false;
        player->p_invitationRegion = std::string();
    }
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
        tooltip && tooltip->gameObject()->ActiveSelf())
        tooltip->Close();
}

void ZuUIL_GameReady::OnClick_Tab(ZuE_UI_PART part) {
    // Pressing the tab already shown does nothing; otherwise Clear would take away the settings
    // panel and the start buttons without a part change to follow.
    if (curPart == part) return;
    Clear();
    // Clear has just switched the default info on, and the PvE part does without it, so this has
    // to come after Clear.
    if (part == ZuE_UI_PART::L_GameReady_PvE && _defaultInfoObj) _defaultInfoObj->SetActive(false);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, part);
}

// Returns the screen to its state before a mode is chosen: tabs and default info shown, settings
// panel and start buttons hidden. Callers that want something else change it after this call.
void ZuUIL_GameReady::Clear() {
    if (_tabObj) _tabObj->SetActive(true);
    if (_defaultInfoObj) _defaultInfoObj->SetActive(true);
    if (_gameReadySetting) _gameReadySetting->Show(false);
    HideButtons();
}

void ZuUIL_GameReady::ActiveTabObj(bool isActive) {
    if (_tabObj) _tabObj->SetActive(isActive);
    if (_gameReadySetting) _gameReadySetting->Show(true);
    UpdateButton();
}

void ZuUIL_GameReady::ShowMultyPlayMode(ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE mode) {
    // Clearing comes first so that whatever ShowMode brings up is not hidden again.
    Clear();
    if (_partMultiPlay) _partMultiPlay->ShowMode(mode);
}

void ZuUIL_GameReady::SetTeamRoomExit(bool isExit) {
    if (_partTeamRoom) _partTeamRoom->p_isExit = isExit;
}

// An index out of range or a button that was never bound gives null, which ShowLimitedButton and
// ShowNormalButton take as nothing to show.
ZuUIButton* ZuUIL_GameReady::LimitedButton(int index) const {
    return index >= 0 && index < kLimitedButtons ? _matchingSettingLimitedBtns[index].Get() : nullptr;
}
ZuUIButton* ZuUIL_GameReady::NormalButton(int index) const {
    return index >= 0 && index < kNormalButtons ? _matchingSettingNormalBtns[index].Get() : nullptr;
}

// ---- the start buttons ----

void ZuUIL_GameReady::UpdateData() {
    if (_defaultInfoObj) _defaultInfoObj->SetActive(false);
    // A tutorial takes no loadout, so the settings panel is hidden and not refreshed; the other
    // modes show it first and then fill it. The buttons are rebuilt in both cases.
    const bool isTutorial = ZuPlayerInfo::Get().p_PlayMode == PlayMode::TUTORIAL;
    if (_gameReadySetting) {
        _gameReadySetting->Show(!isTutorial);
        if (!isTutorial) _gameReadySetting->UpdateData();
    }
    UpdateButton();
}

bool ZuUIL_GameReady::IsTeamRoomShown() const {
    // True implies that the team room part exists, and UpdateButton and the start step rely on
    // this when they use the part without a test of their own. The hierarchy is asked, so a room
    // under a hidden parent counts as not shown.
    return _partTeamRoom && _partTeamRoom->gameObject()->ActiveInHierarchy();
}

// Switches the row on itself, so a caller only names the button. Showing the same index a second
// time relabels that button, which UpdateButton uses for invited players.
void ZuUIL_GameReady::ShowNormalButton(int index, const std::string& captionKey, std::function<void()> action) {
    ZuUIButton* button = NormalButton(index);
    if (!button) return;
    if (_matchingSettingNormalBtnGridObj) _matchingSettingNormalBtnGridObj->SetActive(true);
    button->gameObject()->SetActive(true);
    if (pf::ui::Label* label = FirstLabel(button)) label->SetText(LocalizationDB::Dynamic(captionKey));
    button->EventClick(std::move(action));
}

// Unlike ShowNormalButton this leaves the row alone; UpdateButton switches the limited row on
// before calling it. The mode is captured by value, so each button starts its own difficulty.
void ZuUIL_GameReady::ShowLimitedButton(int index, NormalMatchingMode mode) {
    ZuUIButton* button = LimitedButton(index);
    if (!button) return;
    button->gameObject()->SetActive(true);
    SetLabel(button->gameObject(), "Label",
             LocalizationDB::StringFormat("{0} 시작", NormalMatchingModeExt::GetName(mode)));
    SetLabel(button->gameObject(), "Label_Limited", NormalMatchingModeExt::GetLimitedStar(mode));
    button->EventClick([this, mode] { OnClick_Btn_StartMatching({mode}); });
}

// Hides the buttons as well as their rows. With the rows alone hidden, a button from the previous
// mode would reappear as soon as its row is switched on for another one.
void ZuUIL_GameReady::HideButtons() {
    if (_matchingSettingLimitedBtnGridObj) _matchingSettingLimitedBtnGridObj->SetActive(false);
    if (_matchingSettingNormalBtnGridObj) _matchingSettingNormalBtnGridObj->SetActive(false);
    for (const auto& button : _matchingSettingLimitedBtns)
        if (button) button->gameObject()->SetActive(false);
    for (const auto& button : _matchingSettingNormalBtns)
        if (button) button->gameObject()->SetActive(false);
}

void ZuUIL_GameReady::UpdateButton() {
    // Starting from nothing shown means that each branch below lists just the buttons it wants,
    // and that a branch which shows none leaves the screen without a start button.
    HideButtons();

    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Builds the press handler for a mode. Only the NORMAL branch of OnClick_Btn_StartMatching
    // reads the mode it carries, so the other play modes can pass None.
    const auto start = [this](NormalMatchingMode mode) {
        return [this, mode] { OnClick_Btn_StartMatching({mode}); };
    };
    const auto enterRoom = [this] { OnClick_Btn_EnterRoom(); };
    const auto createRoom = [this] { OnClick_Btn_CreateRoom(); };

    switch (player.p_PlayMode) {
    case PlayMode::HIDDEN:
    case PlayMode::TEAM_PRIVATE:
        // Button 0 enters a room by default. While a ready room is in progress it stays the only
        // one. An invited player has the same button turned into a start button that joins the
        // inviter's room. Otherwise the create button joins it, and HIDDEN adds the observer room
        // as a third.
        ShowNormalButton(0, "입장하기", enterRoom);
        if (IsReadyRoomProgress()) break;
        if (player.p_Invited) {
            ShowNormalButton(0, "SB_FM_015", start(NormalMatchingMode::None));
            break;
        }
        ShowNormalButton(1, "SB_FM_001", createRoom);
        if (player.p_PlayMode == PlayMode::HIDDEN)
            ShowNormalButton(2, "LOBBY_START_READY_PRIVATE_01", [this] { OnClick_Btn_CreateObserverRoom(); });
        break;
    case PlayMode::AI: ShowNormalButton(0, "SB_FM_001", createRoom); break;
    case PlayMode::NORMAL: {
        // Without a user the league is NONE. An empty difficulty list is logged and leaves the
        // limited row hidden, because the row is switched on only after this test.
        const auto league = player.p_user() ? player.p_user()->league : Duskwarden::Model::League::NONE;
        const std::vector<NormalMatchingMode> modes = Duskwarden::Model::LeagueExtension::GetDifficulty(league);
        if (modes.empty()) {
            ZuLogger::LogError("[ZuUIL_GameREady] UpdateButton :  does not exist difficulties");
            break;
        }
        if (_matchingSettingLimitedBtnGridObj) _matchingSettingLimitedBtnGridObj->SetActive(true);
        if (modes.size() == 1) {
            ShowLimitedButton(0, modes[0]);
        } else if (modes.size() == 2) {
            // The higher difficulty first.
            ShowLimitedButton(0, modes[1]);
            ShowLimitedButton(1, modes[0]);
        }
        break;
    }
    case PlayMode::RANK: ShowNormalButton(0, "LOBBY_START_READY_03", start(NormalMatchingMode::None)); break;
    case PlayMode::TEAM: {
        const bool roomShown = IsTeamRoomShown();
        // Without the together mode the team queue starts directly. With it, an invited player
        // gets the join button and others get create and enter, as long as the room is not shown.
        // Once it is shown, only an owner who was not invited gets a button, so a guest sees none.
        if (!p_selectedTeamTogetherMode) {
            ShowNormalButton(0, "SB_FM_031", start(NormalMatchingMode::Normal5));
        } else if (player.p_Invited) {
            if (!roomShown) ShowNormalButton(0, "SB_FM_015", start(NormalMatchingMode::Normal5));
        } else if (!roomShown) {
            ShowNormalButton(0, "SB_FM_001", createRoom);
            ShowNormalButton(1, "SB_FM_026", enterRoom);
        } else if (_partTeamRoom->p_isOwner) {
            ShowNormalButton(0, "SB_FM_031", start(NormalMatchingMode::Normal5));
        }
        break;
    }
    case PlayMode::TUTORIAL: ShowNormalButton(0, "출전하기", start(NormalMatchingMode::None)); break;
    default: break;
    }
}

// ---- the mode check ----

void ZuUIL_GameReady::CheckMode(PlayMode playMode, std::function<void()> then) {
    // Asks two server questions in a row and only then stores the play mode and runs the caller's
    // step. A dead character or a refusal therefore leaves the previous mode in place, and the
    // step does not run.
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (player.p_enterCharacter && player.p_enterCharacter->IsDead()) {
        ShowBoxFromGameText("회복 단계부터\\n출전이 가능합니다.", BoxType::OK);
        return;
    }
    // The replies arrive later, when the screen may be gone, so the callbacks hold a reference
    // they can test instead of a plain this. The other requests and message boxes here follow the
    // same pattern.
    pf::Ref<ZuUIL_GameReady> self(this);
    Network().CheckServerEnable([self, playMode, then = std::move(then)] {
        if (!self) return;
        // Holds the mode and the step by value, because it is passed on into the second reply,
        // which can come after the first callback has returned.
        const auto enter = [playMode, then] {
            if (ZuPlayerInfo* player = Player()) player->p_PlayMode = playMode;
            if (then) then();
        };
        // HIDDEN goes in without the mode question here; CreateRoom and the room-code entry ask it
        // for that mode when they are used.
        if (playMode == PlayMode::HIDDEN) {
            enter();
            return;
        }
        Network().CheckModeEnable(playMode, [self, enter](bool enterable) {
            if (!self) return;
            if (!enterable) {
                ZuLogger::Debug("[LobbyNormalPanel.OnClick] is not enterable.");
                return;
            }
            enter();
        });
    });
}

// ---- the start prelude ----

bool ZuUIL_GameReady::CheckEnterableStatus() {
    // The checks run from the most basic up and stop at the first that fails, so the player sees
    // at most one message. A missing user is refused silently. Only a dead character is refused,
    // not a missing one.
    ZuPlayerInfo* player = Player();
    if (!player || !player->p_user()) return false;
    if (player->p_enterCharacter && player->p_enterCharacter->IsDead()) {
        ShowBoxFromGameText("사망 상태인 캐릭터는\\n출전할 수 없습니다.", BoxType::OK);
        return false;
    }
    if (player->p_user()->nickname.empty()) {
        // The start is refused at once; the change to the start scene waits until the player
        // answers the box.
        ShowBoxFromGameText("닉네임이 정상적으로 생성되지 않았습니다. \\n 튜토리얼 1막 1장을 다시 시작합니다.",
                            kNoticeTitle, BoxType::OK,
                            [](Confirm) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
        return false;
    }
    return true;
}

// Runs the common steps ahead of a start, an enter or a create, then the given step. The step runs
// only after the reply, so it reads the play mode and invitation as they are at that moment, not
// as they were at the press.
void ZuUIL_GameReady::RunPrelude(std::function<void()> step) {
    if (!CheckEnterableStatus()) return;
    if (_gameReadySetting) {
        // Boosters and supply boxes are registered before the request goes out, so this is done by
        // the time the step asks for a battle option.
        _gameReadySetting->RegisterBoosters();
        _gameReadySetting->RegisterSupplyBoxs();
    }
    pf::Ref<ZuUIL_GameReady> self(this);
    // The steps passed in capture a plain this, and the test of self in this reply is what keeps
    // them from running on a screen that is gone. The perk change comes before the step so that
    // the step's requests follow it.
    Network().ChangeActivatedPotentialSkill([self, step = std::move(step)] {
        if (!self) return;
        if (ZuPlayerInfo* player = Player()) player->ChangeActivatedPerk();
        step();
    });
}

// ---- the start, enter-room and create-room buttons ----

void ZuUIL_GameReady::OnClick_Btn_StartMatching(ButtonInfo info) {
    RunPrelude([this, info] {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        switch (player.p_PlayMode) {
        case PlayMode::HIDDEN:
        case PlayMode::TEAM_PRIVATE:
            // These modes have no queue: a start here means accepting an invitation, so without
            // one the press does nothing. The waiting room is told about the invitation before the
            // join goes out.
            if (!player.p_Invited) return;
            SetInvitedInWaitingRoom();
            JoinPrivateRoom(Network().secretRoomKey, player.p_PlayMode);
            return;
        case PlayMode::NORMAL: {
            if (Network().IsActivatedTeamPotential()) return;
            const NormalMatchingMode mode = info.normalMatchingMode;
            // Remembered beyond this press: the team joins send this field as their difficulty. It
            // is stored before the notice, so it is set even while the player has yet to answer.
            _selectedNormalMatchingMode = mode;
            // Without a character the grade is 0, which lies within each cap, so no notice
            // appears. With Normal3 and a grade 5 character the notice comes first and the queue
            // is entered from its handler, whatever the answer was.
            const int grade = player.p_enterCharacter ? static_cast<int>(player.p_enterCharacter->characterGrade) : 0;
            const std::string notice = NormalMatchingModeExt::IsSublatedToEnter(mode, grade);
            if (notice.empty()) {
                EnterNormalMatching(mode);
                return;
            }
            pf::Ref<ZuUIL_GameReady> self(this);
            ShowBox(notice, LocalizationDB::Dynamic("출전 등급제한 안내"), BoxType::ERROR_OK, [self, mode](Confirm) {
                if (self) self->EnterNormalMatching(mode);
            });
            return;
        }
        case PlayMode::RANK:
            if (Network().IsActivatedTeamPotential()) return;
            EnterRankMatching();
            return;
        case PlayMode::TEAM:
            // A room on screen has priority over the invitation, since the invited player may
            // already be in it; its own part then starts the matching. Testing the invitation
            // first would send a second join.
            if (IsTeamRoomShown()) {
                _partTeamRoom->MatchingStart();
            } else if (player.p_Invited) {
                SetInvitedInWaitingRoom();
                JoinTeamMatchingPrepareRoom(static_cast<int>(_selectedNormalMatchingMode), Network().secretRoomKey);
            } else {
                // Starting alone still goes through a team room. The immediate-start mark is set
                // on the room part before the room is requested, so it is already there when the
                // answer arrives.
                if (_tabObj) _tabObj->SetActive(false);
                if (_partTeamRoom) _partTeamRoom->p_isImmediatelyStart = true;
                CreateRoom(PlayMode::TEAM, false);
            }
            return;
        case PlayMode::TUTORIAL: StartGame_Tutorial(); return;
        default: return;
        }
    });
}

void ZuUIL_GameReady::OnClick_Btn_EnterRoom() {
    RunPrelude([this] {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        const PlayMode mode = player.p_PlayMode;
        pf::Ref<ZuUIL_GameReady> self(this);
        // Drops the stored key before asking, so the code typed next is the only one left. The
        // entry box opens only if the server has the mode enabled.
        const auto askCode = [self](PlayMode checked) {
            Network().secretRoomKey.clear();
            Network().CheckModeEnable(checked, [self](bool enterable) {
                if (self && enterable) self->ShowPopUpInputRoomKey();
            });
        };
        if (mode == PlayMode::HIDDEN || mode == PlayMode::TEAM_PRIVATE) {
            if (mode == PlayMode::HIDDEN && Network().IsActivatedTeamPotential()) return;
            const std::string& key = Network().secretRoomKey;
            if (!key.empty()) {
                // Four ways in. With a key, the broadcast manager joins if it wants the ready room
                // and its request hook is set, otherwise the room is joined directly. Without a
                // key, the broadcast manager creates the ready room under the same two conditions,
                // otherwise the player is asked for a code. The hooks are tested before the call
                // because they may be unset.
                if (Ask(Hooks().zuBroadcastManagerEnterReadyRoom) && Hooks().zuBroadcastManagerRequestJoinReadyRoom) {
                    // An unset password hook counts as an empty password, so the join request
                    // still goes out.
                    const std::string pass =
                        Hooks().zuBroadcastManagerJoinRoomPass ? Hooks().zuBroadcastManagerJoinRoomPass() : "";
                    Hooks().zuBroadcastManagerRequestJoinReadyRoom(static_cast<int>(mode), key, pass);
                } else {
                    JoinPrivateRoom(key, mode);
                }
            } else if (Ask(Hooks().zuBroadcastManagerCreateReadyRoom) &&
                       Hooks().zuBroadcastManagerRequestCreateReadyRoom) {
                Hooks().zuBroadcastManagerRequestCreateReadyRoom();
            } else {
                askCode(mode);
            }
        } else if (mode == PlayMode::TEAM) {
            // A team room is entered only by typing a code here; a key stored earlier is not used,
            // as asking clears it.
            askCode(PlayMode::TEAM);
        }
    });
}

void ZuUIL_GameReady::OnClick_Btn_CreateRoom() {
    RunPrelude([this] {
        switch (ZuPlayerInfo::Get().p_PlayMode) {
        case PlayMode::HIDDEN:
            // An active team potential stops the HIDDEN and AI rooms, while the two team modes
            // create theirs without this question.
            if (Network().IsActivatedTeamPotential()) return;
            CreateRoom(PlayMode::HIDDEN, false);
            return;
        case PlayMode::TEAM_PRIVATE: CreateRoom(PlayMode::TEAM_PRIVATE, false); return;
        case PlayMode::AI:
            if (Network().IsActivatedTeamPotential()) return;
            // OnClick_Btn_EnterRoom joins a stored key without asking, so a key left over from
            // another room is dropped before the AI room is made.
            Network().secretRoomKey.clear();
            CreateRoom(PlayMode::AI, false);
            return;
        case PlayMode::TEAM: CreateRoom(PlayMode::TEAM, false); return;
        default: return;
        }
    });
}

// The observer room skips the prelude: no character, nickname, loadout or
// potential steps.
void ZuUIL_GameReady::OnClick_Btn_CreateObserverRoom() { CreateRoom(PlayMode::HIDDEN, true); }

// ---- the queue and room requests ----

void ZuUIL_GameReady::CreateRoom(PlayMode playMode, bool useObserver) {
    // Nothing is changed until the guard and the battle option have passed, so a refusal leaves
    // the tutorial flag and the running match as they were.
    if (MatchingRuns()) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    option->useObserver = useObserver;
    option->SetHost(true);
    SetTutorial(false);

    // The shared pointer is copied into the lambda, which keeps the option alive until the mode
    // reply comes back, after CreateRoom has returned.
    const auto createPrivate = [option](PlayMode mode, const char* socketName) {
        if (Ingame_Socket* socket = Network().CreateSocket(socketName)) socket->CreatePrivateRoom(*option, mode);
    };
    pf::Ref<ZuUIL_GameReady> self(this);
    switch (playMode) {
    case PlayMode::HIDDEN:
    case PlayMode::TEAM_PRIVATE:
        Network().CheckModeEnable(playMode, [self, playMode, createPrivate](bool enterable) {
            if (!self || !enterable) return;
            // The socket object depends on the mode: HIDDEN and AI rooms share one name, and a
            // team private room is created under its own.
            createPrivate(playMode, playMode == PlayMode::HIDDEN ? kSocketPrivateRoom : kSocketTeamPrivateRoom);
        });
        return;
    case PlayMode::AI: createPrivate(PlayMode::AI, kSocketPrivateRoom); return;
    case PlayMode::TEAM:
        // The team room goes through the matching socket, whose request repeats the guard and
        // fetches its own battle option. Normal5 is also stored because a later team join sends
        // the stored difficulty.
        _selectedNormalMatchingMode = NormalMatchingMode::Normal5;
        CreateTeamMatchingPrepareRoom(static_cast<int>(NormalMatchingMode::Normal5));
        return;
    default: return;
    }
}

namespace {

// The signed-in user whose numbers the requests carry; none (logged) after
// a sign-out.
const Duskwarden::Model::User* SignedInUser() {
    // The pointer borrows the player's record, so callers use it at once and do not hold it across
    // a reply.
    const ZuPlayerInfo* player = Player();
    if (player && player->p_user()) return player->p_user().get();
    ZuLogger::LogError("[ZuUIL_GameReady] no signed-in user");
    return nullptr;
}

// The checks and the socket every matchmaking request starts with; none
// when one refuses.
MatchingSocket* MatchingSocketForRequest() {
    // The user and the running match are checked before a socket is created, so a refusal leaves
    // no socket behind. The tutorial flag is cleared only once there is a socket to use.
    if (!SignedInUser() || MatchingRuns()) return nullptr;
    MatchingSocket* socket = Network().CreateMatchingSocket();
    if (!socket) return nullptr;
    SetTutorial(false);
    return socket;
}

} // namespace

void ZuUIL_GameReady::EnterNormalMatching(NormalMatchingMode mode) {
    MatchingSocket* socket = MatchingSocketForRequest();
    if (!socket) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    // Recorded only when the socket and the option are both there, so an attempt that ends early
    // keeps the earlier selection.
    ZuPlayerInfo::Get().p_SelectedNormalMatching = mode;
    // Needs no null test: a socket is handed out only after the signed-in user was found, and the
    // code between runs without waiting for a reply. The three requests below rely on the same
    // rule.
    const auto& user = *SignedInUser();
    socket->EnterNormalMatching(user.userNum, user.leaguePoint, *option, static_cast<int>(mode));
}

void ZuUIL_GameReady::EnterRankMatching() {
    MatchingSocket* socket = MatchingSocketForRequest();
    if (!socket) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    const auto& user = *SignedInUser();
    socket->EnterRankMatching(user.userNum, user.leaguePoint, *option);
}

// The nickname goes along here, unlike in the plain queues. The difficulty is passed as the number
// of the enumeration value, as the socket call expects.
void ZuUIL_GameReady::CreateTeamMatchingPrepareRoom(int difficulty) {
    MatchingSocket* socket = MatchingSocketForRequest();
    if (!socket) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    const auto& user = *SignedInUser();
    socket->CreateTeamMatchingPrepareRoom(user.userNum, user.nickname, user.leaguePoint, *option, difficulty);
}

// Differs from creating the room by the key, which comes either from an invitation or from the
// code the player typed.
void ZuUIL_GameReady::JoinTeamMatchingPrepareRoom(int difficulty, const std::string& roomKey) {
    MatchingSocket* socket = MatchingSocketForRequest();
    if (!socket) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    const auto& user = *SignedInUser();
    socket->JoinTeamMatchingPrepareRoom(user.userNum, user.nickname, user.leaguePoint, *option, difficulty, roomKey);
}

// Uses the battle socket and not the matching one, so it repeats the running-match guard itself
// and asks for no user number.
void ZuUIL_GameReady::JoinPrivateRoom(const std::string& roomKey, PlayMode playMode) {
    if (MatchingRuns()) return;
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    SetTutorial(false);
    // The overlay goes up before the socket is created and is taken down here only if that fails.
    // After a join has been sent, this function does not hide it; the close time was handed over
    // for that.
    ShowLoading(true, kJoinLoadingCloseTime);
    // Every private mode, the team ones too, joins on this socket object.
    Ingame_Socket* socket = Network().CreateSocket(kSocketPrivateRoom);
    if (!socket) {
        ShowLoading(false, kJoinLoadingCloseTime);
        return;
    }
    // SetHost returns the option it marks, so the joining side is set and passed on in one step.
    // CreateRoom sets the opposite.
    socket->JoinPrivateRoom(option->SetHost(false), roomKey, playMode);
}

// ---- the room-code entry ----

void ZuUIL_GameReady::ShowPopUpInputRoomKey() {
    auto request = std::make_shared<ZuMessageBoxInfo_Input>();
    request->message = LocalizationDB::Dynamic("입장하실 방 코드를 입력하세요");
    request->textOK = "입장";
    request->textCancel = "취소";
    request->type = BoxType::OK_CANCEL;
    // The number pad is a help for typing and not a filter, so ValidationRoomKey still strips
    // whatever is not a digit.
    request->keyboardType = static_cast<int>(pf::ui::InputField::KeyboardType::NumberPad);
    pf::Ref<ZuUIL_GameReady> self(this);
    // The text typed goes to ValidationRoomKey, which either joins or shows an error and opens
    // this box again, so the two functions call each other until a code passes.
    request->onChangeCallback = [self](const std::string& text) {
        if (self) self->ValidationRoomKey(text);
    };
    if (auto* box = ZuUIManager::Instance().p_messageBox_input<ZuUIG_BoxBase>()) box->ShowMessage(request);
}

void ZuUIL_GameReady::ValidationRoomKey(const std::string& roomKey) {
    // From here on only the digits count: "a12" is tried as "12", "abc" is empty and asks for at
    // least one digit, and "0" is reported as a room not found without asking the server.
    const std::string code = RoomCodeDigits(roomKey);
    const char* errorKey = nullptr;
    if (code.empty()) errorKey = "최소 1글자 이상의 숫자 코드가 필요합니다.";
    else if (code == "0") errorKey = "방을 찾을 수 없습니다.";

    if (errorKey) {
        // The key is cleared before the message so that a refused entry cannot leave an older code
        // behind for the next enter-room press to join.
        Network().secretRoomKey.clear();
        pf::Ref<ZuUIL_GameReady> self(this);
        ShowBox(LocalizationDB::Dynamic(errorKey), pf::Format("RoomKey : {0}", code), BoxType::ERROR_OK,
                [self](Confirm) {
                    if (self) self->ShowPopUpInputRoomKey();
                });
        return;
    }
    // A message box still open would stay over the join that follows, so it is closed first.
    if (auto* box = ZuUIManager::Instance().p_messageBox<ZuUIG_BoxBase>(); box && box->gameObject()->ActiveSelf())
        box->Close();
    // The key is stored before the join, so it is also there for the steps that read it later.
    // TEAM joins over the matching socket with the stored difficulty, the other modes over the
    // battle socket.
    Network().secretRoomKey = code;
    const PlayMode mode = ZuPlayerInfo::Get().p_PlayMode;
    if (mode == PlayMode::TEAM) JoinTeamMatchingPrepareRoom(static_cast<int>(_selectedNormalMatchingMode), code);
    else JoinPrivateRoom(code, mode);
}

// ---- the tutorial start ----

void ZuUIL_GameReady::StartGame_Tutorial() {
    // Two things can be missing, the part and a chosen tutorial within it. Both give number 0,
    // which matches no case and ends in the log line.
    const std::optional<UserTutorial>* chosen = _partSinglePlay ? &_partSinglePlay->p_curTutorialData() : nullptr;
    const int tutorialNum = chosen && *chosen ? (*chosen)->tutorialNum : 0;
    pf::Ref<ZuUIL_GameReady> self(this);
    switch (tutorialNum) {
    case 101:
        // This one asks no server: after OK it marks the tutorial, resets the scenario and changes
        // the scene. The scene change comes last so that the new scene finds both already set.
        ShowBoxFromGameText("bt_mission_popup_main", BoxType::OK_CANCEL, [](Confirm answer) {
            if (answer != Confirm::OK) return;
            SetTutorial(true);
            Ingame::InitScenario();
            ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
        });
        return;
    // The second argument is the story played before the battle; 301 passes an empty name and goes
    // straight from the door to the request.
    case 201: OnConfirmStartAT(201, "Expert_1"); return;
    case 202: OnConfirmStartAT(202, "Expert_3"); return;
    case 301: OnConfirmStartAT(301, ""); return;
    default: ZuLogger::LogError(pf::Format("Invalid Type. [{0}]", tutorialNum)); return;
    }
}

// After OK the stages run as a chain of callbacks: door, fade out, story, fade in, server request.
// Each stage starts the next one when it ends, and a stage whose screen or role is absent is
// skipped by calling the next directly, so the request is still reached.
void ZuUIL_GameReady::OnConfirmStartAT(int tutorialNum, const std::string& storyName) {
    const char* key = tutorialNum == 201   ? "at1_mission_popup_main"
                      : tutorialNum == 202 ? "at2_mission_popup_main"
                                           : "wt_mission_popup_main";
    pf::Ref<ZuUIL_GameReady> self(this);
    ShowBoxFromGameText(key, BoxType::OK_CANCEL, [self, tutorialNum, storyName](Confirm answer) {
        if (answer != Confirm::OK || !self) return;
        const auto afterDoor = [self, tutorialNum, storyName] {
            if (!self) return;
            // Without a story there is nothing to cover, so both fades are left out too.
            if (storyName.empty()) {
                self->ReqTutorialStart(tutorialNum);
                return;
            }
            auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>();
            const auto story = [self, tutorialNum, storyName] {
                const auto end = [self, tutorialNum] {
                    const auto request = [self, tutorialNum] {
                        if (self) self->ReqTutorialStart(tutorialNum);
                    };
                    // The fade screen is looked up again and not captured, because the story has
                    // run since the first lookup.
                    if (auto* in = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>()) in->FadeIn(0, 0.5f, request);
                    else request();
                };
                if (auto* stories = dw::RoleOf<dw::LobbyStories>())
                    stories->StartTutorialStory(storyName, end);
                else end();
            };
            if (fade) fade->FadeOut(0, 0.5f, story);
            else story();
        };
        // The chain starts here; the lambdas above only describe the later stages, from the last
        // to the first.
        if (auto* door = ZuUIManager::Instance().p_door<dw::IDoorScreen>()) door->PlayStart(1.0f, afterDoor);
        else afterDoor();
    });
}

void ZuUIL_GameReady::ReqTutorialStart(int tutorialCode) {
    std::shared_ptr<BattleOptionParam> option = BattleOption();
    if (!option) return;
    ShowLoading(true, kJoinLoadingCloseTime);
    auto request = TutorialApi::TutorialStartBattle(tutorialCode, *option);
    // No request means no reply to take the overlay down, so it is hidden here before leaving.
    if (!request) {
        ZuLogger::LogError("HttpRequest is null.");
        ShowLoading(false, kJoinLoadingCloseTime);
        return;
    }
    RequestDelegate::request<TutorialApi::Tutorial_Start>(
        std::move(request), [tutorialCode](std::optional<RequestDelegateError> error,
                                           std::optional<TutorialApi::Tutorial_Start> result) {
            // Hidden first, so the error exits below leave no overlay standing.
            ShowLoading(false, kJoinLoadingCloseTime);
            if (error || !result) {
                ZuLogger::LogError(error ? error->message : std::string("[ZuUIL_GameReady] no tutorial reply"));
                return;
            }
            // The reply has to name the tutorial that was asked for: after a request for 201, a
            // reply without tutorial data or with 202 is logged and no room is created.
            if (!result->userTutorial || result->userTutorial->tutorialNum != tutorialCode) {
                ZuLogger::LogError("Invalid TutorialNum.");
                return;
            }
            Ingame_Socket* socket = Network().CreateSocket(kSocketPrivateRoom);
            if (!socket) {
                ZuLogger::LogError("Failed to create Socket.");
                return;
            }
            // Set before the room is created, so the socket already has it when CreateTutorialRoom
            // runs. The server to connect to comes from the reply, not from this screen.
            socket->SetStartAtLobby(true);
            socket->CreateTutorialRoom(PlayMode::TUTORIAL, result->ingameServerInfo);
        });
}
