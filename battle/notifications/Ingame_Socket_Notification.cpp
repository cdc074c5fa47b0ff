/*
 * Receives solo play's battle notifications: DeserializeParam picks the param text by the server's
 * name for the notice, and AnswerNotification finds the handler in a static name table and runs
 * it. Handlers keep no state of their own; they act on shared singletons and scene roles, such as
 * the Ingame session, the waiting room, the HUD and the socket facade, and test for those a scene
 * may lack. The loaded scene often decides the path: the same notice can update the waiting room
 * in the lobby and the action log in battle. The mode status ties the end of a match together,
 * since PLAYEND, set by the player's own death or win, makes Dead ignore later notices.
 */
#include "battle/notifications/Ingame_Socket_Notification.h"

#include <memory>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/records/SkillNoticeRecords.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/EventLogger.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/BattleNotifications.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/model/WorldRecords.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/ServiceRecords.h"
#include "platform/lib/Format.h"
#include "platform/ui/Markup.h"

using namespace Duskwarden::Model;
using WaitState = dw::IGameWaitingScreen::ZuE_STATE;

namespace {

// The names whose param this receiver decodes; "forceChangeStance" and
// "enemyInfomationList" have no handler: decoded and dropped.
constexpr std::string_view SoloNames[] = {
    "startGame", "readyGame", "userJoin", "userLeft", "userChat", "exception", "systemShutdown", "gameInfo",
    "informationAll", "inGameSupplies", "restrictField", "hacked", "dead", "win", "fight", "enemyDetection",
    "enemyMoved", "alarmEncounterEnemy", "noisySound", "screamSound", "gunSound", "trapBomb", "monsterGen",
    "specialtyActivated", "specialtyUpdated", "specialtyDeactivated", "specialtyLogActivated", "skillDurationEnd",
    "statusEffectActivated", "statusEffectUpdated", "statusEffectDeactivated", "fieldControlActivated",
    "fieldControlDeactivated", "statUpdated", "characterAbilityUpdated", "veteranUpdated", "timeTrailExp",
    "fishingSuccess", "forceChangeStance", "enemyInfomationList"};

// Room names the table knows without a param of their own.
bool IsSilentName(std::string_view method) { return method == "readyTeamGame" || method == "userBaned"; }

// ZuE_TUTORIAL_CODE values StartGame branches on.
constexpr int TutorialBasic = 101;
constexpr int TutorialAtFirst = 201;
constexpr int TutorialAtSecond = 202;
constexpr int TutorialCombat = 301;
// ZuE_INGAME_FIELD_TYPE: the underground area and the laboratory.
constexpr int FieldRizerad = 23;
constexpr int FieldLaboratory = 11;
// ChatType.NONE and Emoji: the lines a muted sender loses.
constexpr int ChatNone = 0;
constexpr int ChatEmoji = 10;

// The session keeps ownership of what this returns, so handlers use the pointer within one call
// and test it for null, which is the answer while no session exists.
GameContext* SoloNoticeGame() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

PlayerContext* SoloNoticePlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

bool InLobby() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }
bool InBattleScene() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame); }

bool SessionExists() {
    return dw::RunningBattle::Exists();
}

// Dead, SendDeadNotice, Win and WinEnd tell the local player from others by comparing this string
// with the nickname in the notice, exactly and with case.
std::string MyNickname() {
    return dw::RunningBattle::MyNickname();
}

// IngameEventManager.MakeActionLog, whatever scene is loaded.
void SessionActionLog(const std::string& text) {
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

void CloseMainCollider() {
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
}

dw::BattleWaitingRoom* SoloNoticeRoom() { return dw::RoleOf<dw::BattleWaitingRoom>(); }
dw::BattleMatchingStrip* SoloNoticeStrip() { return dw::RoleOf<dw::BattleMatchingStrip>(); }

// Without a waiting room in the scene the state is dropped, so callers need no check of their own.
void SetWaitRoomStatus(WaitState state) {
    if (dw::BattleWaitingRoom* room = SoloNoticeRoom()) room->SetStatus(state);
}

dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// With no player info loaded the answer is PlayMode::NONE, which callers then treat like any other
// mode.
PlayMode PlayerPlayMode() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_PlayMode : PlayMode::NONE;
}

void PlayLobbyMusic() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_invenManager) ZuSoundManager::Instance().PlayBgm(player->p_invenManager->LobbyBGM());
}

} // namespace

const NotificationTable<Ingame_Socket_Notification>& Ingame_Socket_Notification::SoloTable() {
    using R = Ingame_Socket_Notification;
    // Built once, on the first call, and const afterwards; initialisation of a function-local
    // static is also thread-safe. A new handler needs a row here, and if it takes a param, its
    // server name must be in SoloNames too, or DeserializeParam returns no text for it.
    static const NotificationTable<R> table = [] {
        NotificationTable<R> t;
        t.On("StartGame", &R::StartGame)
            .On("ReadyGame", &R::ReadyGame)
            .On("UserJoin", &R::UserJoin)
            .On("UserLeft", &R::UserLeft)
            .On("UserChat", &R::UserChat)
            .On("ExitBan", &R::ExitBan)
            .On("Exception", &R::Exception)
            .On("SystemShutdown", &R::SystemShutdown)
            .On("GameInfo", &R::GameInfo)
            .On("InformationAll", &R::InformationAll)
            .On("InGameSupplies", &R::InGameSupplies)
            .On("RestrictField", &R::RestrictField)
            .On("Hacked", &R::Hacked)
            .On("Dead", &R::Dead)
            .On("Win", &R::Win)
            .On("Fight", &R::Fight)
            .On("EnemyDetection", &R::EnemyDetection)
            .On("EnemyMoved", &R::EnemyMoved)
            .On("AlarmEncounterEnemy", &R::AlarmEncounterEnemy)
            .On("NoisySound", &R::NoisySound)
            .On("ScreamSound", &R::ScreamSound)
            .On("GunSound", &R::GunSound)
            .On("TrapBomb", &R::TrapBomb)
            .On("MonsterGen", &R::MonsterGen)
            .On("SpecialtyActivated", &R::SpecialtyActivated)
            .On("SpecialtyUpdated", &R::SpecialtyUpdated)
            .On("SpecialtyDeactivated", &R::SpecialtyDeactivated)
            .On("SpecialtyLogActivated", &R::SpecialtyLogActivated)
            .On("SkillDurationEnd", &R::SkillDurationEnd)
            .On("StatusEffectActivated", &R::StatusEffectActivated)
            .On("StatusEffectUpdated", &R::StatusEffectUpdated)
            .On("StatusEffectDeactivated", &R::StatusEffectDeactivated)
            .On("FieldControlActivated", &R::FieldControlActivated)
            .On("FieldControlDeactivated", &R::FieldControlDeactivated)
            .On("StatUpdated", &R::StatUpdated)
            .On("CharacterAbilityUpdated", &R::CharacterAbilityUpdated)
            .On("VeteranUpdated", &R::VeteranUpdated)
            .On("TimeTrailExp", &R::TimeTrailExp)
            .On("FishingSuccess", &R::FishingSuccess)
            .On("ClearMemoryFieldItems", &R::ClearMemoryFieldItems);
        return t;
    }();
    return table;
}

// An exact, case-sensitive match against the server's spelling, which starts in lower case
// ("startGame"), while the rows of SoloTable start in upper case ("StartGame"). The two lists are
// not interchangeable.
bool Ingame_Socket_Notification::IsSoloName(std::string_view method) {
    for (std::string_view name : SoloNames)
        if (name == method) return true;
    return false;
}

std::string Ingame_Socket_Notification::DeserializeParam(const WebSocketMessage& webSocketMsg) {
    if (IsSoloName(webSocketMsg.method)) return GetNotificationParam(webSocketMsg);
    if (!IsSilentName(webSocketMsg.method))
        dw::LogThrottle::Shared().Write("Unknown Notification method", dw::LogLevel::Error,
                                        "Unknown Notification method = " + dw::ClipForLog(webSocketMsg.method));
    return {};
}

// SoloTable() is static, so a derived receiver with its own table must override this method for
// its rows to be found. Rows that point at virtual handlers, such as Dead or UserChat, still reach
// a derived override, because a call through a member pointer dispatches virtually.
bool Ingame_Socket_Notification::AnswerNotification(std::string_view handlerName, std::string_view paramJson) {
    return SoloTable().Deliver(*this, handlerName, paramJson);
}

void Ingame_Socket_Notification::MakeActionLog(const std::string& message) {
    if (InBattleScene()) SessionActionLog(message);
}

// --- Start and countdown ---

void Ingame_Socket_Notification::StartGame(const MyInfoData* data) {
    // Sets up the session from the record first, then picks one of three ways on: report a found
    // match to the strip, move the waiting room's count-down along, or load the battle scene at
    // the bottom. Each early return after Init leaves the scene as it is.
    if (!data) {
        ZuLogger::LogError("[StartGame] _Data is null");
        return;
    }
    // The running battle's mode counts only when the battle scene is loaded and has a session; a
    // start from the lobby uses the mode held by the player info. It is read before Ingame::Init
    // below gets the new record.
    const int mode = InBattleScene() && SessionExists() && dw::RunningBattle::Session()
                         ? dw::RunningBattle::PlayMode()
                         : static_cast<int>(PlayerPlayMode());
    EventLogger::Instance().LogBattleStart(mode, false);

    // The param is const and belongs to the caller, so the session gets its own shared copy, and
    // the chat restriction can be written to that copy.
    auto record = std::make_shared<MyInfoData>(*data);
    dw::BattleWaitingRoom* room = SoloNoticeRoom();
    // This has to come before Ingame::Init, which is handed the record: the room's chat block
    // travels into the session through it. With no room, the record goes on as the server sent it.
    if (room) {
        record->SetChatRestricted(room->ChatBlocked());
        room->SetAvgLeague(static_cast<int>(record->avgLeague));
    }
    Ingame::Init(record);
    EventLogger::Instance().NewUserEvent(EventLogger::NewUserEventType::BattleStart);

    dw::BattleTutorial* tutorial = dw::RoleOf<dw::BattleTutorial>();
    dw::BattleMatchingStrip* strip = SoloNoticeStrip();
    if (strip && strip->Exists()) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        OvikLatencyLogger::SendHttpLatencyLog(player && player->p_user() ? player->p_user()->userNum : 0);
        // A strip that is still waiting takes over from here: it is told of the match, and this
        // handler neither touches the count-down nor changes the scene.
        if (strip->Waiting()) {
            strip->MatchFound();
            return;
        }
        if (tutorial) tutorial->Set(record->tutorialNum, record->tutorialCleared);
        using LogType = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;
        switch (record->tutorialNum) {
        case TutorialBasic:
            ZuLogger::LogError("Basic Tutorial is local game. Please, do not connect server.");
            return;
        // This code and the two below break out of the switch and so reach ChangeScene at the end,
        // going into battle without the waiting room's count-down.
        case TutorialAtFirst:
            ZuPluginLogManager::Instance().TrackEvent(static_cast<LogType>(20));
            break;
        case TutorialAtSecond:
            ZuPluginLogManager::Instance().TrackEvent(static_cast<LogType>(22));
            break;
        case TutorialCombat:
            ZuPluginLogManager::Instance().TrackEvent(static_cast<LogType>(24));
            break;
        default: {
            // An ordinary match passes here in steps. If the room's status is anything but
            // COUNT_DOWN, it becomes COUNT_DOWN; a further start notice that finds it at
            // COUNT_DOWN moves it to START. Neither step changes the scene here, hence the return.
            const bool counting = room && room->Status() == WaitState::COUNT_DOWN;
            SetWaitRoomStatus(counting ? WaitState::START : WaitState::COUNT_DOWN);
            return;
        }
        }
    } else {
        // With no matching strip, a start notice that arrives inside the battle scene only renews
        // the session; loading the scene again is left out. From any other scene the tutorial's
        // running state is cleared before the battle loads.
        if (InBattleScene()) return;
        if (tutorial) tutorial->ClearRunning();
    }
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
}

void Ingame_Socket_Notification::ReadyGame(const StartWaitngTime* time) {
    if (!time) {
        ZuLogger::LogError("StartWaitngTime is null.");
        return;
    }
    Ingame_Basic* hud = Ingame_Basic::inst();
    // Returns before the key layer is set up as well, so without the HUD nothing of the ready step
    // takes place.
    if (!hud) return;
    // The game has started: the desktop key layer is set up with the screen
    // (its Init does nothing without the key option).
    if (auto* keys = dw::RoleOf<dw::BattleKeyControl>()) keys->InitKeyControl();
    hud->StartGame(false);
    // The HUD is started in both cases; only a start that is not instant then waits. With
    // startInstant false and startAfterWaiting 5, for instance, StartGame(false) is followed by
    // WaitForDelayedStart(5).
    if (!time->startInstant) hud->WaitForDelayedStart(time->startAfterWaiting);
}

// --- The waiting room's users and chat ---

void Ingame_Socket_Notification::UserJoin(const ChangeCharacter* user) {
    if (!user) {
        ZuLogger::LogError("[Ingame_Socket.Notification.UserJoin] result is null");
        return;
    }
    if (dw::BattleWaitingRoom* room = SoloNoticeRoom()) room->JoinUser(*user);
}

void Ingame_Socket_Notification::UserLeft(const ChangeCharacter* user) {
    if (!user) {
        ZuLogger::LogError("[Ingame_Socket.Notification.UserLeft] result is null");
        return;
    }
    // A notice without a character gives an empty nickname rather than a failure; the lobby branch
    // does not use it and passes the whole record to the room.
    const std::string nickname = user->character ? user->character->userNickname : std::string();
    if (InLobby()) {
        if (dw::BattleWaitingRoom* room = SoloNoticeRoom()) room->LeftUser(*user);
        return;
    }
    if (SessionExists()) {
        // Action-log lines carry bracketed markup such as [C9C9C9], so the nickname, which is a
        // player's own text, is escaped to keep its symbols from being read as markup.
        SessionActionLog(LocalizationDB::StringFormat("{0}님이 방에서 나갔습니다.", pf::ui::Markup::EscapeSymbols(nickname)));
        if (Ingame_Result_Players* players = Ingame_Result_Players::inst()) players->UserLeft(nickname);
    }
}

void Ingame_Socket_Notification::UserChat(const ChatModel* chat) {
    if (!chat) return;
    // Works on a copy because the param is const and the filter replaces the text. Emoji lines
    // skip the word filter, so their message goes on exactly as received.
    ChatModel line = *chat;
    if (line.chatType != ChatEmoji) line.message = SwearWordManager::Instance()->CheckAndReplaceChat(line.message);
    if (InLobby()) {
        dw::BattleWaitingRoom* room = SoloNoticeRoom();
        // In the lobby a line is shown only while the waiting screen is the current one; on any
        // other lobby screen it is dropped.
        if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting && room)
            room->Chat(line.userNick, line.message);
        return;
    }
    if (!SessionExists()) return;
    PlayerContext* player = SoloNoticePlayer();
    const bool muted = player && player->IsMuteUser(line.userNick);
    // Muting covers types 0 and 10 only: a muted sender's line of type 10 stops here, while one of
    // type 1 still goes to the panel. The check stands before PlayFx so that a dropped line makes
    // no sound either.
    if (muted && (line.chatType == ChatNone || line.chatType == ChatEmoji)) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_CHAT);
    if (ChattingManager* panel = ChattingManager::inst())
        panel->ChatTextAdd(line.userNick, line.message, static_cast<ChattingManager::ChatType>(line.chatType),
                           line.chatSubType);
}

void Ingame_Socket_Notification::ExitBan() { SetWaitRoomStatus(WaitState::EXIT_BAN); }

// --- Server errors and shutdown ---

void Ingame_Socket_Notification::Exception(const ExceptionResult* error) {
    // Unlike most handlers here, this one goes on without its param: the player still has to learn
    // that the connection is gone, so the box then reads "[Noti] Unknown".
    std::string message = "Unknown";
    if (!error) ZuLogger::LogError("[Ingame_Soceket.Notification.Exception] result is null");
    else message = error->msg;
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    // The return to the start scene sits in the box's callback, so the player stays where they are
    // until the box is answered. When no message box exists, the return above means no scene
    // change happens.
    box->ShowMessage(LocalizationDB::StringFormat("게임 서버와 접속이 끊겼습니다."), pf::Format("[Noti] {0}", message),
                     ZuE_MESSAGE_BOX_TYPE::ERROR_OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                         ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
                     });
}

void Ingame_Socket_Notification::SystemShutdown(const SystemShutDownInfo* /*info*/) {
    CloseMainCollider();
    const GameOverEffect* defeat = GameOverEffect::inst();
    const GameWinEffect* victory = GameWinEffect::inst();
    // A match that already shows its defeat or victory keeps that screen: the shutdown must not
    // cover a real result with a second one. The start-at-lobby flag is left alone in that case
    // too.
    if ((defeat && defeat->IsOpened()) || (victory && victory->IsOpened())) return;
    GameOverEffect::ShowDefeat(DeadReasonResult(DeadReasonResult::Type::SystemShutdown));
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SetStartAtLobby(false);
}

void Ingame_Socket_Notification::GameInfo(const GameInfoResult* info) {
    if (!info) return;
    if (Ingame* session = Ingame::inst()) session->eventManager->SendNotiMsg(info->GetLabel());
}

// Solo play does nothing with this notice. The method is virtual, so a derived receiver can give
// the same table row an effect.
void Ingame_Socket_Notification::InformationAll(const InformationAllNoti* /*info*/) {}

void Ingame_Socket_Notification::InGameSupplies(const SupplyInfo* info) {
    if (!info) {
        ZuLogger::LogError("info is Null");
        return;
    }
    if (ZuSupplyService* supplies = ZuSupplyService::Instance()) supplies->SetSupplySchedule(info);
}

// --- Restricted areas and hacking ---

void Ingame_Socket_Notification::RestrictField(const RestrictFieldInfo* info) {
    // Applies a whole restriction step: night, remaining time, area lists, laboratory, ability and
    // weapon values, then the log lines and the voice. Hacked calls it too, so a change here also
    // affects what a successful hack does.
    if (!info) {
        ZuLogger::LogWarning("[Notification.RestrictField] null parameter");
        return;
    }
    if (!SessionExists()) {
        ZuLogger::LogWarning("[Notification.RestrictField] null Ingame.inst");
        return;
    }
    GameContext* game = SoloNoticeGame();
    if (!game) {
        ZuLogger::LogWarning("[Notification.RestrictField] null Ingame.inst.game");
        return;
    }
    game->SetNight(info->isNight);
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SetLeftTime(info->fieldRestrictRemainSec);
    game->SetFieldInfo(&info->restrictedFieldTypes, &info->willRestrictFieldTypes, &info->remainRestrictionCounts,
                       info->restrictionFieldStep);
    if (EffectManager* effects = EffectManager::inst()) effects->RefreshRestrictionAlert();

    // Field 23 is an exception to closing the laboratory. With restricted types {3, 11} and the
    // player in field 5, an open laboratory is closed; with the player in field 23 it stays open.
    // Without a running session the player counts as not being there.
    const bool inRizerad = dw::RunningBattle::Session() && dw::RunningBattle::CurrentFieldType() == FieldRizerad;
    bool labRestricted = false;
    for (std::int32_t type : info->restrictedFieldTypes) labRestricted = labRestricted || type == FieldLaboratory;
    if (!inRizerad && labRestricted && game->IsOpenLab()) game->SetIsOpenLab(false);

    std::string text;
    // The round shown is the step minus one: step 3 logs round 2 and, at the end of the method,
    // plays PlayAnnounceBan(2). Step 1 has no round, so it gives neither the line nor the voice.
    if (info->restrictionFieldStep != 1)
        text = LocalizationDB::StringFormat("{0}회차 금지구역이 지정되었다.", info->restrictionFieldStep - 1);
    PlayerContext* player = SoloNoticePlayer();
    // The ability is optional in the notice. When present, the player gets a shared copy, as the
    // param belongs to the caller, and weapon familiarity is updated only inside this branch and
    // only for a type other than NONE.
    if (info->characterAbility && player) {
        player->UpdateCharacterAbility(std::make_shared<CharacterAbility>(*info->characterAbility));
        text += "\n" + LocalizationDB::StringFormat("새로운 금지구역");
        if (info->weaponType != ZuE_WEAPON_TYPE::NONE)
            player->UpdateFamiliarity(static_cast<PlayerContext::WeaponType>(info->weaponType), info->weaponValue);
    } else {
        ZuLogger::LogWarning("[SceneState.RestrictField] characterAbility is null");
    }
    MakeActionLog(text);

    // Compared with the raw step, not the round shown to the player: if GetReopenFieldStep() were
    // 5, this line would come with the notice that logs round 4.
    if (info->restrictionFieldStep == game->GetReopenFieldStep())
        MakeActionLog(LocalizationDB::StringFormat("지금부터 금지구역은 재개방되지 않는다."));
    if (info->restrictionFieldStep - 1 > 0)
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->PlayAnnounceBan(info->restrictionFieldStep - 1);
}

void Ingame_Socket_Notification::Hacked(const RestrictFieldInfo* info) {
    if (!info) {
        ZuLogger::LogError("[Ingame_Socket.Notifications.Hacked] result is null");
        return;
    }
    SessionActionLog(
        LocalizationDB::StringFormat("누군가 해킹에 성공했습니다. 일정시간동안 모든 금지구역이 해제됩니다."));
    RestrictField(info);
    // Must follow RestrictField, which closes the laboratory when its type is in the restricted
    // list; set earlier, the opening could be undone by the very same notice.
    if (GameContext* game = SoloNoticeGame()) game->SetIsOpenLab(true);
    if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate("E_surprise");
}

// --- Deaths and the end of the match ---

void Ingame_Socket_Notification::CloseConnection() {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The client part may be missing; the facade's socket is still destroyed and closed in that
    // case.
    if (IngameClient* client = facade->ingameClientComp()) client->Close();
    facade->DestroySocket(0);
    facade->CloseSocket();
}

void Ingame_Socket_Notification::Dead(const DeathInfoClass* info) {
    // In the lobby a death notice means the match did not start, or that a queued player was
    // dropped. In battle, deadReasonResult stands for the player's own death, and
    // deathInformations lists deaths to be reported one by one.
    if (!info) {
        ZuLogger::LogWarning("[Notification.Dead] null parameter");
        return;
    }
    if (InLobby()) {
        const PlayMode mode = PlayerPlayMode();
        // Outside queue matches, a death notice in the lobby closes the room whatever its
        // contents: the record is not looked at, the room is left, the lobby is shown and the
        // connection is closed.
        if (!PlayModeExtension::IsQueueMatch(mode)) {
            dw::BattleWaitingRoom* room = SoloNoticeRoom();
            if (room && room->Exists()) {
                room->SetStatus(WaitState::NONE);
                room->Leave();
            }
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
            CloseConnection();
            // The minutes in the text depend on the mode: "30" when IsNecessaryRoomKey(mode)
            // holds, otherwise "3".
            if (dw::IMessageBox* box = MessageBox())
                box->ShowMessage(
                    LocalizationDB::StringFormat("{0}분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다.",
                                                 PlayModeExtension::IsNecessaryRoomKey(mode) ? "30" : "3"),
                    LocalizationDB::StringFormat("알림"), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
            return;
        }
        // For a queue match only NoAction sends the player back to the lobby and closes the
        // connection. Other reasons are just logged, but the lobby music starts again for both,
        // and a notice about other players changes nothing.
        if (info->deadReasonResult) {
            if (info->deadReasonResult->type == DeadReasonResult::Type::NoAction) {
                SetWaitRoomStatus(WaitState::NONE);
                ZuLogger::LogWarning("[Notification.Dead] deadReason is NoAction");
                CloseConnection();
                ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
                if (dw::IMessageBox* box = MessageBox())
                    box->ShowMessageFromGameText("시작조건을 만족하지 못해\\n로비로 돌아왔습니다.", "알림",
                                                 ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
            } else {
                ZuLogger::LogWarning(pf::Format("[Notification.Dead] deadReason is {0}",
                                                PfEnumTable(info->deadReasonResult->type)
                                                    .ToString(info->deadReasonResult->type)));
            }
            PlayLobbyMusic();
            return;
        }
        ZuLogger::LogWarning("[Notification.Dead] deadReasonResult is null");
        if (!info->deathInformations.empty())
            ZuLogger::LogWarning(pf::Format("[Notification.Dead] other player is dead / count = {0}",
                                            info->deathInformations.size()));
        return;
    }

    ZuGameManager& game = ZuGameManager::Instance();
    // Once the player has died or won, later notices are dropped whole, so others' deaths no
    // longer reach the log, the survivor count or the announcer.
    if (game.p_modeStatus() == ZuE_GAME_MODE::PLAYEND) return;
    if (info->deadReasonResult) {
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_DEAD);
        // Set before the defeat screen opens, so a repeated death notice stops at the check above
        // and cannot show the screen twice. The return below also means deathInformations is not
        // read for the player's own death.
        game.set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
        CheckHackStatus::MarkDead();
        if (Ingame_Result* screen = Ingame_Result::inst())
            screen->SetResultStatus(info->deadReasonResult->type == DeadReasonResult::Type::NoAction
                                        ? Result_Status::NO_ACTION
                                        : Result_Status::NORMAL);
        CloseMainCollider();
        GameOverEffect::ShowDefeat(*info->deadReasonResult);
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SetStartAtLobby(false);
        return;
    }
    const std::string me = MyNickname();
    for (const DeathInformation& entry : info->deathInformations) {
        // An entry without a reason falls back to a default-built one, so its notice is still
        // logged and counted.
        const DeadReasonResult reason = entry.deadReasonResult.value_or(DeadReasonResult());
        SendDeadNotice(entry.nickname, reason.GetDeadReasonString(DeadReasonResult::MsgType::EnemyDied, entry.nickname));
        // The player's own name may be in the list. SendDeadNotice above still logs and counts it,
        // but the banner and the death voice are for others only.
        if (entry.nickname != me) {
            if (EventEffect* banners = EventEffect::inst())
                banners->AddNewEventEffect(EventEffectType::ANYONE_DIE, entry.characterSkinType, entry.nickname, 0, 0,
                                           true);
            ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
        }
    }
}

// The checks run in order, so 3 or 2 survivors decide without looking at the enemies. With 5
// survivors, 10 known enemies give 2; 11 give -1, because 11 / 2 is also 5 in whole numbers and
// only the parity test tells them apart. One survivor or none gives -1.
int Ingame_Socket_Notification::SurvivorAnnounceVariant(int survivors, int knownEnemies) {
    if (survivors == 3) return 1;
    if (survivors == 2) return 0;
    // Half the known enemies, when that is a whole number equal to the survivors.
    if (survivors >= 4 && knownEnemies % 2 == 0 && knownEnemies / 2 == survivors) return 2;
    return -1;
}

void Ingame_Socket_Notification::SendDeadNotice(const std::string& nickName, std::string result) {
    GameContext* game = SoloNoticeGame();
    // The mark comes before GetAliveCount(), so the count is read after this death has been
    // entered. Without a game the count is 0, which leaves out the survivors' line below.
    if (game) game->SetEnemyDie(nickName);
    const int alive = game ? game->GetAliveCount() : 0;
    if (alive > 0)
        result += "\n" + LocalizationDB::StringFormat("[C9C9C9]남아 있는 생존자는 [FFFFFF]{0}명[-]입니다.[-]", alive);
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetAliveCount(alive);
    SessionActionLog(result);
    // The log line and HUD count above apply to the player's own death as well; only the
    // survivors' announcement is kept for others.
    if (nickName == MyNickname()) return;
    const int known = game ? static_cast<int>(game->allEnemyInfomation().enemyInfos().size()) : 0;
    const int variant = SurvivorAnnounceVariant(alive, known);
    if (variant >= 0) ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor, variant);
}

void Ingame_Socket_Notification::Win(const GameEndNotice* notice) {
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    // Set further down when someone else wins, so a repeated win notice after that is dropped. The
    // player's own win does not set it.
    if (network.isGameWin) {
        ZuLogger::Log(pf::Format("[WIN] ZuNetworkManager.Instance.isGameWin ={0}", network.isGameWin));
        return;
    }
    if (!notice) {
        ZuLogger::LogWarning("[Notification.Win] null parameter");
        return;
    }
    ZuGameManager& game = ZuGameManager::Instance();
    if (!notice->userNick.empty()) {
        ZuLogger::Log(pf::Format("[Notification.Win] {0} ", notice->userNick));
        CloseMainCollider();
        if (notice->userNick == MyNickname()) {
            ZuLogger::Log(pf::Format("[WIN] my win : _EndNotice.userNick  = {0}", notice->userNick));
            // In this mode the player's own win ends here: the status is kept, and WinEnd, with
            // its end-of-battle sound and StartWin, is not reached.
            if (game.p_modeStatus() == ZuE_GAME_MODE::PASSCODE) {
                ZuLogger::Log(pf::Format("[WIN] ZuGameManager.Instance.p_modeStatus  = {0}",
                                         PfEnumTable(game.p_modeStatus()).ToString(game.p_modeStatus())));
                return;
            }
            // This also makes Dead return at its check for PLAYEND, so a death notice that comes
            // in after the win cannot open the defeat screen over it.
            game.set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
        } else {
            ZuLogger::Log(pf::Format("[WIN] enemy win : _EndNotice.userNick  = {0}", notice->userNick));
            network.isGameWin = true;
            network.previousPlayMode = static_cast<PlayMode>(dw::RunningBattle::PlayMode());
            game.set_p_modeStatus(ZuE_GAME_MODE::NONE);
        }
    }
    // Reached with an empty winner too: the block above is skipped then, and WinEnd ends the
    // battle's sound before it logs the missing name.
    WinEnd(notice->userNick);
}

void Ingame_Socket_Notification::WinEnd(const std::string& userNick) {
    // Stands before the name check, so the battle's sound ends whoever won, named or not. StartWin
    // follows only when the winner is the local player; for another winner nothing more happens
    // here.
    ZuSoundManager::Instance().EndBattle(dw::RunningBattle::CurrentFieldType());
    if (userNick.empty()) {
        ZuLogger::LogWarning("[Notification.Win] null parameter");
        return;
    }
    if (userNick == MyNickname())
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->StartWin(userNick);
}
