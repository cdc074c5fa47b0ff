/*
 * Runs the lobby's matching display as a small state machine around _isWaiting. Show binds and
 * reveals the objects, then OnStartWaiting records the start time, starts a one-second timer
 * routine and fades in the panel of the mode. A wait ends either through CancelMatch, which
 * reaches OnDisableObjects once the exit or battle check calls back, or through OnSuccessMatching,
 * which moves on to the waiting room. _playMode is shared by the texts, the time display and the
 * choice of panel, so it has to stay unchanged until the panel is hidden. Tips run separately, on
 * a frame timer in Update.
 */
#include "lobby/shell/ZuUIL_MatchingUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "battle/matching/MatchingSocket.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "lobby/LobbyEvents.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "net/api/LobbyApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/MatchingAnimaton.h"

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;

namespace {

// The key holds the two characters backslash and n, as stored.
constexpr const char* kBlockingKey = "{0}을 찾는 중엔\\n이용할 수 없습니다.";
constexpr const char* kSearchingKey = "{0}을 찾고 있습니다.";
constexpr const char* kNotice = "알림";
constexpr const char* kTipSpacing = "         ";

// The name shown to the player; EnumName below serves the log.
std::string ModeName(PlayMode mode) { return PlayModeExtension::GetName(mode); }
std::string EnumName(PlayMode mode) { return PfEnumTable(mode).ToString(mode); }

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Whatever asks for a box still leaves a trace when there is none.
void ShowBox(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
             Callback_MESSAGE_BOX handler) {
    // Without a box the handler is dropped uncalled, so a question that cannot be shown counts as
    // unanswered.
    if (auto* box = Box()) box->ShowMessage(message, title, type, std::move(handler));
    else ZuLogger::LogError("[Lobby_WaitingMatch] no message box to show: " + message);
}

ZuUIL_LobbyGlobalUI* OverlayOf(const pf::Component* component) {
    return component->gameObject()->GetComponentInParent<ZuUIL_LobbyGlobalUI>(true);
}

// Plays the track chosen in the player's inventory, or "Lobby_Bgm" while there is no inventory
// manager.
void PlayLobbyMusic() {
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    ZuSoundManager::Instance().PlayBgm(inven ? inven->LobbyBGM() : std::string("Lobby_Bgm"));
}

// The tip group and its exclusive bound for a league number.
std::pair<const char*, int> TipGroup(int league) {
    // Leagues up to 5 fall in the first group, 6 to 10 in the second, 11 to 25 in the third and
    // the rest in the last. League 0, used when there is no user, therefore gets the Mouse tips.
    if (league < 6) return {"Mouse/", ZuUIL_MatchingUI::MOUSE_COUNT};
    if (league <= 10) return {"Rabbit/", ZuUIL_MatchingUI::RABBIT_COUNT};
    if (league <= 25) return {"Herbivorous/", ZuUIL_MatchingUI::HERBIVOROUS_COUNT};
    return {"Carnivorous/", ZuUIL_MatchingUI::CARNIVOROUS_COUNT};
}

} // namespace

ZuUIL_MatchingUI::ZuUIL_MatchingUI() : _playMode(PlayMode::NONE) {
    // The engine is held by shared pointer so that copies of the function advance one common
    // sequence instead of each repeating the same draws.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    random_ = [engine](int lo, int hi) {
        // An empty range yields lo, since uniform_int_distribution must not be given an upper end
        // below its lower one. The distribution includes both ends, hence hi - 1 for the exclusive
        // bound.
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(*engine);
    };
}

// --- Queries and guards ------------------------------------------------------------------

bool ZuUIL_MatchingUI::IsWaiting(bool isShowPopup) {
    if (_isWaiting && isShowPopup) ShowBlockingPopUp({});
    return _isWaiting;
}

void ZuUIL_MatchingUI::ShowBlockingPopUp(Callback callback) {
    ShowBox(LocalizationDB::StringFormat(kBlockingKey, ModeName(_playMode)), LocalizationDB::Dynamic(kNotice),
            ZuE_MESSAGE_BOX_TYPE::ERROR_OK, [callback = std::move(callback)](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                if (callback) callback();
            });
}

bool ZuUIL_MatchingUI::OnBack() {
    // Tests _isMatching rather than _isWaiting: SetWaiting does not touch it, so a wait set that
    // way does not claim the key by itself. The key counts as taken as soon as the question is
    // asked, whatever the answer.
    if (!gameObject()->ActiveInHierarchy() || !_isMatching) return false;
    if (ZuUIManager::Instance().p_curUIScene() != ZuE_UI_SCENE::L_Lobby) return false;
    OnClickStopWaitingMatching();
    return true;
}

// --- Set-up -----------------------------------------------------------------------------

void ZuUIL_MatchingUI::Init() {
    // Runs once, on the first Show or ChangeScene; the callers check _InputData, this method does
    // not. Without an overlay the strip is searched under this component's own object.
    ZuUIL_LobbyGlobalUI* overlay = OverlayOf(this);
    pf::SceneObject* overlayObject = overlay ? overlay->gameObject() : gameObject();
    _goNaviMathchUI = ZuObjectFinder::FindChild(overlayObject, kInfoStrip);
    pf::SceneObject* strip = _goNaviMathchUI.Get();
    if (strip) {
        _goTipUI = ZuObjectFinder::FindChild(strip, kTipUI);
        if (auto* o = ZuObjectFinder::FindChild(strip, "Label_WaitingMatch")) _desc = o->GetComponent<pf::ui::Label>();
        if (auto* o = ZuObjectFinder::FindChild(strip, "Label_WaitingTime"))
            _timeDesc = o->GetComponent<pf::ui::Label>();
        if (auto* o = ZuObjectFinder::FindChild(strip, "Label_Tip")) _lblTip = o->GetComponent<pf::ui::Label>();
        // The button outlives this call, so the handler holds a reference and tests it before use.
        pf::Ref<ZuUIL_MatchingUI> self(this);
        ZuUIButton::EventClick(strip, kCloseButton, [self] {
            if (self) self->OnClickStopWaitingMatching();
        });
    } else {
        ZuLogger::LogError(std::string("[Lobby_WaitingMatch] the overlay has no ") + kInfoStrip);
    }

    // The tween, label and anim slots are references, so filling them in the loop below writes
    // straight to the members of the normal or the tournament panel.
    struct PanelSlots {
        const char* name;
        const char* icon;
        pf::Ref<pf::ui::TweenAlpha>& tween;
        pf::Ref<pf::ui::Label>& label;
        pf::Ref<MatchingAnimaton>& anim;
    };
    for (PanelSlots p : {PanelSlots{kNormalPanel, "matching_icon", _matchingAnimTween, _blbMatching, _matchingAnimaton},
                         PanelSlots{kTournamentPanel, "tournament_icon", _tournamentAnimTween, _lblTournamentMatching,
                                    _tournamentMatchingAnimaton}}) {
        pf::SceneObject* panel = ZuObjectFinder::FindChild(gameObject(), p.name);
        // A missing panel leaves its members empty; the code that uses them later checks for that.
        if (!panel) continue;
        p.tween = panel->GetComponent<pf::ui::TweenAlpha>();
        if (auto* o = ZuObjectFinder::FindChild(panel, "Label")) p.label = o->GetComponent<pf::ui::Label>();
        if (auto* o = ZuObjectFinder::FindChild(panel, p.icon)) p.anim = o->GetComponent<MatchingAnimaton>();
        panel->transform()->SetPosition(pf::Vector3(0.f, 0.f, 0.f));
        panel->SetActive(false);
    }
    // Binding ends with everything hidden, so an Init reached through ChangeScene shows nothing
    // until Show is called.
    gameObject()->SetActive(false);
    if (strip) strip->SetActive(false);
    _InputData = true;
}

// --- Driven by the sockets ---------------------------------------------------------------

void ZuUIL_MatchingUI::Show() {
    // Init deactivates both objects, so it has to come before the activation below. Show also
    // belongs before OnStartWaiting, which starts its timer only while this object is active in
    // the hierarchy.
    if (!_InputData) Init();
    UpdateTip();
    gameObject()->SetActive(true);
    if (_goNaviMathchUI) _goNaviMathchUI->SetActive(true);
}

void ZuUIL_MatchingUI::OnStartWaiting(PlayMode mode) {
    // A second start during a wait is refused, so the first start time and mode stay in force.
    if (_isWaiting) {
        ZuLogger::LogError("[Lobby_WaitingMatch] OnStartWaiting : isWaiting = true");
        return;
    }
    ZuLogger::Log("[Lobby_WaitingMatch] OnStartWaiting : " + EnumName(mode));
    _waitStartTime = pf::DateTime::Now();
    // Set before SetWaitTime runs below, which picks the kind of time to show from it.
    _playMode = mode;
    const bool tournament = mode == PlayMode::TOURNURMENT;
    SetDesc(tournament ? LocalizationDB::Dynamic("TOURNAMENT_28")
                       : LocalizationDB::StringFormat(kSearchingKey, ModeName(mode)));

    // Ends a routine left from an earlier wait so that only one ticks. The first text is written
    // directly because the routine sleeps a full second before its first update.
    StopWaitTimer();
    SetWaitTime();
    if (gameObject()->ActiveInHierarchy()) waitTimer_ = StartRoutine(WaitTimeRoutine(this), "SetWaitTime");

    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The voice line needs an entered character; without one it is skipped and only the music
    // changes.
    if (player.p_enterCharacter) {
        const int characterClass = player.p_enterCharacter->characterClass;
        const std::string pack = player.p_invenManager ? player.p_invenManager->GetVoicePack(characterClass) : "";
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, characterClass, ZuE_CHARACTER_SITUATION::ABILITY,
                                             pack, false);
    }
    ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::RANK);

    _isWaiting = true;
    _isMatching = true;

    pf::ui::TweenAlpha* tween = tournament ? _tournamentAnimTween.Get() : _matchingAnimTween.Get();
    pf::ui::TweenAlpha* other = tournament ? _matchingAnimTween.Get() : _tournamentAnimTween.Get();
    // Copied into the finish handler below, since that runs after this method has returned.
    pf::Ref<MatchingAnimaton> anim = tournament ? _tournamentMatchingAnimaton : _matchingAnimaton;
    if (tournament) {
        if (_lblTournamentMatching) _lblTournamentMatching->SetText(LocalizationDB::Dynamic("TOURNAMENT_19"));
    } else if (_blbMatching) {
        _blbMatching->SetText(LocalizationDB::StringFormat("매칭시작", ModeName(mode)));
    }
    // Hides the panel of the other kind, which HidePanel would not reach once _playMode has
    // changed.
    if (other) other->gameObject()->SetActive(false);
    if (tween) {
        tween->gameObject()->SetActive(true);
        // The icon starts moving only when the fade-in has finished.
        tween->SetOnFinished([anim] {
            if (anim) anim->StartAnim();
        });
        tween->PlayForward();
    }
}

// The loop has no exit of its own; StopWaitTimer ends it on a cancel or a match.
pf::Routine ZuUIL_MatchingUI::WaitTimeRoutine(ZuUIL_MatchingUI* self) {
    while (true) {
        co_await pf::WaitForSeconds(CHECK_TIME_UNIT);
        self->SetWaitTime();
    }
}

void ZuUIL_MatchingUI::StopWaitTimer() {
    if (waitTimer_) StopRoutine(waitTimer_);
    // Emptying the handle makes a repeated call do nothing.
    waitTimer_ = {};
}

void ZuUIL_MatchingUI::SetWaitTime() {
    if (!_waitStartTime) return;
    // Taken from the clock each time instead of counting ticks, so late ticks add no error. It is
    // stored before the label check, which keeps p_waitingTime current even without a label.
    _waitingTime = pf::DateTime::Now() - *_waitStartTime;
    if (!_timeDesc) return;
    // A tournament queue shows the time left to its entry deadline instead of the time waited.
    if (_playMode == PlayMode::TOURNURMENT) {
        auto* events = dw::RoleOf<dw::LobbyEvents>();
        _timeDesc->SetText(LocalizationDB::StringFormat(
            "TOURNAMENT_29", events ? events->GetTournamentRemainTimeToEnterDeadLine(true) : std::string()));
        return;
    }
    // A device clock set back shows 00 : 00 rather than a negative wait.
    const double total = std::max(0.0, _waitingTime.TotalSeconds());
    // Fractions are cut off: 125.9 s becomes 125 and reads "02 : 05".
    const long long seconds = static_cast<long long>(std::floor(total));
    _timeDesc->SetText(pf::Format("{0:D2} : {1:D2}", seconds / 60, seconds % 60));
}

pf::Routine ZuUIL_MatchingUI::WaitRewardDesc(float duration, Callback onFinishCallback) {
    co_await pf::WaitForSeconds(duration);
    if (onFinishCallback) onFinishCallback();
}

void ZuUIL_MatchingUI::SetDesc(const std::string& text) {
    if (_desc) _desc->SetText(text);
}

// --- Tips ---------------------------------------------------------------------------------

void ZuUIL_MatchingUI::Update() {
    // A hidden tip object pauses the count rather than resetting it, so the remaining time
    // continues when the tip is shown again.
    if (_goTipUI && !_goTipUI->ActiveSelf()) return;
    _timer += pf::Time::DeltaTime();
    // UpdateTip sets the timer back to zero, so the next tip comes on the first frame that passes
    // COOL_TIME again.
    if (_timer > COOL_TIME) UpdateTip();
}

// Joins the parts as given; the caller supplies the whole prefix. "Tiptype/Title/", "Rabbit/" and
// 7 give "Tiptype/Title/Rabbit/7".
std::string ZuUIL_MatchingUI::MakePath(const std::string& prefix, const std::string& group, int number) {
    return prefix + group + std::to_string(number);
}

void ZuUIL_MatchingUI::UpdateTip() {
    _timer = 0.f;
    const auto& user = ZuPlayerInfo::Get().p_user();
    const int league = user ? static_cast<int>(user->league) : 0;
    const auto [group, bound] = TipGroup(league);
    // One draw serves both keys, so the title and the text belong to the same tip. The bound is
    // exclusive: MOUSE_COUNT of 9 gives numbers 1 to 8.
    const int number = random_(1, bound);
    const std::string title = MakePath("Tiptype/Title/", group, number);
    const std::string tip = MakePath("Tiptype/", group, number);
    if (_lblTip)
        _lblTip->SetText("Tip, " + LocalizationDB::Dynamic(title) + kTipSpacing + LocalizationDB::Dynamic(tip));
}

// --- Screens ------------------------------------------------------------------------------

void ZuUIL_MatchingUI::ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART /*part*/) {
    if (!_InputData) Init();
    // Outside a wait the tip object keeps its state. During one, leaving the lobby screen hides
    // it, which also pauses the count in Update.
    if (_isWaiting && _goTipUI) _goTipUI->SetActive(type == ZuE_UI_SCENE::L_Lobby);
}

// Only hides objects and brings the goods back on the navigation bar. The flags and the timer are
// untouched, so ending a wait takes OnDisableObjects, which calls this last.
void ZuUIL_MatchingUI::Close() {
    gameObject()->SetActive(false);
    if (_goNaviMathchUI) _goNaviMathchUI->SetActive(false);
    if (ZuUIL_LobbyGlobalUI* overlay = OverlayOf(this))
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar()) bar->ActiveGoods(true);
}

// --- Leaving ------------------------------------------------------------------------------

void ZuUIL_MatchingUI::OnClickStopWaitingMatching() {
    ZuLogger::Log("[Lobby_WaitingMatch.OnClickWaitingMatch] close ");
    pf::Ref<ZuUIL_MatchingUI> self(this);
    // The answer arrives later, so the component is held by reference and tested. Any answer but
    // OK leaves the queue running.
    auto onAnswer = [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK && self) self->CancelMatch();
    };
    if (_playMode == PlayMode::TOURNURMENT) {
        ShowBox(LocalizationDB::Dynamic("TOURNAMENT_SP_10_DESC"), LocalizationDB::Dynamic("TOURNAMENT_SP_10_TITLE"),
                ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, onAnswer);
    } else {
        ShowBox(LocalizationDB::StringFormat("LOBBY_START_BTN_SP_02", ModeName(_playMode)),
                LocalizationDB::Dynamic("나가기"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, onAnswer);
    }
}

void ZuUIL_MatchingUI::CancelMatch() {
    pf::Ref<ZuUIL_MatchingUI> self(this);
    // With a socket, the local state changes only once the exit reports back, and AfterExit then
    // also refreshes the screen. Without one, the battle check is requested and its callback does
    // just the local clean-up.
    if (MatchingSocket* socket = MatchingSocket::Instance()) {
        socket->ExitMatching([self] {
            if (self) self->AfterExit();
        });
        return;
    }
    LobbyApi::RequestCheckRunningBattle([self] {
        if (self) self->OnDisableObjects();
    });
}

void ZuUIL_MatchingUI::AfterExit() {
    // This returns early when no wait is running, but the refresh below is carried out all the
    // same.
    OnDisableObjects();
    ZuUIL_LobbyGlobalUI* overlay = OverlayOf(this);
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
    ZuUIManager& ui = ZuUIManager::Instance();
    // The scene is read after the clean-up, because a cancelled tournament asks for a change to
    // L_Tournament there.
    if (ui.p_curUIScene() == ZuE_UI_SCENE::L_Lobby) {
        if (auto* lobby = ui.p_lobbyUI<ZuUIL_Lobby>()) lobby->UpdateData();
        if (auto* box = Box())
            box->ShowMessageFromGameText("LOBBY_START_BTN_SP_03", ZuE_MESSAGE_BOX_TYPE::OK, {});
    } else if (ui.p_curUIScene() == ZuE_UI_SCENE::L_GameReady) {
        // Leaving a queue from the game-ready screen leads back to its multiplayer part with the
        // Team_Together mode shown.
        ui.ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
        if (auto* ready = ui.p_gameReadyUI<ZuUIL_GameReady>())
            ready->ShowMultyPlayMode(ZuUIL_GameReadyPart_MultiPlay::ZuE_PLAY_MODE::Team_Together);
    }
    PlayLobbyMusic();
    ZuPlayerInfo::Get().p_listInvitedFriends.clear();
}

void ZuUIL_MatchingUI::OnDisableObjects() {
    ZuLogger::Log("[Lobby_WaitingMatch] CancelMatching");
    // Guards against a second cancel, or one after a match was made: nothing is hidden and no
    // music changes then.
    if (!_isWaiting) {
        ZuLogger::LogError("[Lobby_WaitingMatch] CancelMatching : isWaiting = false");
        return;
    }
    if (_playMode == PlayMode::TOURNURMENT) ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, ZuE_UI_PART::None);
    // The cast gives null both for a missing screen and for one that is no component; either way
    // the lobby music plays.
    auto* room = dynamic_cast<pf::Component*>(ZuUIManager::Instance().GetSceneUI(ZuE_UI_SCENE::L_SDRoom));
    if (room && room->gameObject()->ActiveInHierarchy()) ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::AVATAR);
    else PlayLobbyMusic();
    StopWaitTimer();
    _isWaiting = false;
    _isMatching = false;
    // Needs the _playMode of the wait just ended to find its panel, which is why the mode is not
    // reset along with the flags.
    HidePanel();
    Close();
}

// --- Match made ---------------------------------------------------------------------------

void ZuUIL_MatchingUI::OnSuccessMatching() {
    ZuLogger::Log("[Lobby_WaitingMatch] OnSuccessMatching");
    // Since _isWaiting is cleared below, a repeated report of the same match stops here and does
    // not change the scene twice.
    if (!_isWaiting) {
        ZuLogger::LogError("[Lobby_WaitingMatch] OnSuccessMatching : isWaiting = false");
        return;
    }
    if (ZuUserConfig::Instance().GetMatchingVibration()) pf::Handheld::Vibrate();
    if (ZuUIL_LobbyGlobalUI* overlay = OverlayOf(this))
        if (ZuUIL_LobbyBackground* background = overlay->p_lobbyBackground())
            if (!background->gameObject()->ActiveSelf()) background->gameObject()->SetActive(true);
    StopWaitTimer();
    // Read from the player's own mode, not from _playMode. A team mode opens the team room at
    // character selection, other modes the normal room at the countdown.
    const bool team = PlayModeExtension::IsTeamMode(ZuPlayerInfo::Get().p_PlayMode);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting,
                                        team ? ZuE_UI_PART::L_GameWaiting_TeamRoom : ZuE_UI_PART::L_GameWaiting_Normal);
    using State = dw::IGameWaitingScreen::ZuE_STATE;
    if (auto* room = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>())
        room->set_p_waitRoomStatus(team ? State::SELECT_CHARACTER : State::COUNT_DOWN);
    // _isMatching stays set, unlike after a cancel. Only the panel is hidden below; Close is not
    // called, so this object and the strip keep their active state.
    _isWaiting = false;
    HidePanel();
    ZuLogger::Log("[Lobby_WaitingMatch] OnSuccessMatching");
}

// Finds the panel through its tween, so the result is null when Init could not bind that panel.
pf::SceneObject* ZuUIL_MatchingUI::CurrentPanel() const {
    pf::ui::TweenAlpha* tween =
        _playMode == PlayMode::TOURNURMENT ? _tournamentAnimTween.Get() : _matchingAnimTween.Get();
    return tween ? tween->gameObject() : nullptr;
}

void ZuUIL_MatchingUI::HidePanel() {
    pf::SceneObject* panel = CurrentPanel();
    if (!panel) return;
    // Rewinds the fade so that the next PlayForward starts from transparent again. The component
    // is certain to exist, as CurrentPanel got this object from its TweenAlpha.
    panel->GetComponent<pf::ui::TweenAlpha>()->ResetToBeginning();
    panel->SetActive(false);
}

// --- Templates ----------------------------------------------------------------------------

void ZuUIL_MatchingUI::BuildTemplate(pf::SceneObject& root) {
    // The panel and icon names have to match those Init searches for, or the members stay empty.
    // Each panel fades from 0 to 1 in 0.3 s.
    for (const auto& [name, icon] : {std::pair{kNormalPanel, "matching_icon"},
                                     std::pair{kTournamentPanel, "tournament_icon"}}) {
        pf::SceneObject* panel = pf::CreateChild(root, name, pf::TemplateRoot::UI);
        auto* tween = panel->AddComponent<pf::ui::TweenAlpha>();
        tween->from = 0.f;
        tween->to = 1.f;
        tween->duration = 0.3f;
        pf::CreateChild(*panel, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*panel, icon, pf::TemplateRoot::UI)->AddComponent<MatchingAnimaton>();
    }
    root.AddComponent<ZuUIL_MatchingUI>();
}

void ZuUIL_MatchingUI::BuildInfoStrip(pf::SceneObject& strip) {
    for (const char* name : {"Label_WaitingMatch", "Label_WaitingTime"})
        pf::CreateChild(strip, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The tip label is a child of the tip object, so switching that object off in ChangeScene
    // hides the text with it.
    pf::SceneObject* tip = pf::CreateChild(strip, kTipUI, pf::TemplateRoot::UI);
    pf::CreateChild(*tip, "Label_Tip", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Only the sprite is created here; Init attaches the click handler by this name.
    pf::CreateChild(strip, kCloseButton, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}
