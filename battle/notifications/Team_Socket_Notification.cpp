/*
 * Answers the battle socket's notifications for a player in a team match, by laying team rows over
 * a copy of the solo table. Handlers look up the session, its team contexts and the panels anew
 * and skip what is absent, since a notice may come in the lobby, in a fight or after the end.
 * Death and revival run in two stages: some steps at once, the rest through CheckGameStatus when
 * the screen is calm. The mode status is shared: WinTeam sets PLAYEND, which makes InformationAll,
 * UpdateMe and deaths outside the lobby return early, while Revive and the delayed death step set
 * PLAYING.
 */
#include "battle/notifications/Team_Socket_Notification.h"

#include <cmath>
#include <memory>
#include <utility>

#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/records/IngameStatusValues.h"
#include "battle/connection/records/TeamAlertType.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/panels/TeamAlert.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/panels/PanelTextAlert.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/BattleNotifications.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/model/RoomResults.h"
#include "data/model/WorldRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Markup.h"

using namespace Duskwarden::Model;
using dw::Ask;
using dw::Call;
using WaitState = dw::IGameWaitingScreen::ZuE_STATE;

namespace {

// Raw method names whose param is read here, compared exactly and before the first letter is
// upper-cased. The list and the table are kept apart: "dead" and "userLeft" have rows but get
// their param from the solo receiver's choice, and "readyTeamGame" is not listed because its
// handler takes none. A new handler with a param needs its name here unless the solo receiver
// already carries it.
constexpr std::string_view TeamNames[] = {
    "alertTeam",          "appearNewSlayer",      "disappearSlayers",     "updateTeamScore",
    "winTeam",            "revive",               "updateTeamPlayer",     "updateTeamExp",
    "damagedTeamPlayer",  "updateTeamEquipments", "updateTeamInventory",  "infraredDetectPlaces",
    "monsterSkill",       "changeTeamUser",       "changedTeamCharacter", "updateTeamReady",
    "updateTeamSearchResult", "reviveTeamPlayer"};

// TeamAlertType values this receiver sends or shows.
constexpr int AlertDeadTeamPlayer = 21;
// The enemy cast a team fight shows no Damaged for, beside the solo one.
constexpr int SkillNoDamagedTeamCast = 3007;
using dw::ingame_status::StatusIdle;
using dw::ingame_status::StatusBattle;
// TeamGameContext's end result.
constexpr int EndWin = 1;
constexpr int EndLose = 2;
constexpr int EndDraw = 3;
// CastingType.BULLET_LOAD: the kinds below it are rests, which a death ends.
constexpr int TeamSocketNotificationCastingBulletLoad = 5;
// The HUD's health bar counts as settled once its back fill (the health it
// still shows) is below this: a dead player's bar has slid down to empty.
constexpr float HealthEffectSettled = 0.001f;


bool TeamSocketNotificationInLobby() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }
bool TeamSocketNotificationSessionExists() { return dw::RunningBattle::Exists(); }
// WinTeam sets this status; handlers that test it drop notices arriving after the result.
bool PlayEnd() { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }

// The session's team game context; none outside a team match.
TeamGameContext* TeamSocketNotificationTeamGame() {
    Ingame* session = Ingame::inst();
    return session ? dynamic_cast<TeamGameContext*>(session->game.get()) : nullptr;
}
bool TeamContext() { return TeamSocketNotificationTeamGame() != nullptr; }
// The session's team player context; none outside a team match.
TeamPlayerContext* TeamSocketNotificationTeamPlayer() {
    Ingame* session = Ingame::inst();
    return session ? dynamic_cast<TeamPlayerContext*>(session->player.get()) : nullptr;
}
std::string TeamSocketNotificationMyNickname() { return dw::RunningBattle::MyNickname(); }

// IngameEventManager.MakeActionLog, whatever scene is loaded.
void TeamSocketNotificationSessionActionLog(const std::string& text) {
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// Closes a fight still on screen before a draw or a defeat is shown; outside battle status it does
// nothing.
void EndFightView() {
    if (Ingame::LiveGameStatus() != StatusBattle) return;
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
}

// Stops the hacking progress at the socket before hiding its UI. Without an open hacking UI
// nothing is cancelled, so callers need not test first; without a socket the UI is still hidden.
void CancelHacking() {
    IngameUIManager* manager = IngameUIManager::Instance();
    if (!manager || !manager->IsHackingOpened()) return;
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->CancelHackingProgress();
    manager->HideHackingUI(true);
}

// Packs one line for the team panel. When no panel is returned the line is dropped, not kept for
// later.
void ShowTeamLog(int alertType, const std::string& desc, const std::string& nickname, int skin, int fieldType) {
    TeamPlayerLog log;
    log.alertType = static_cast<TeamAlertType>(alertType);
    log.desc = desc;
    log.nickName = nickname;
    log.actvieSkinType = skin;
    log.fieldType = fieldType;
    if (PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("ShowLog")) view->ShowLog(log);
}

std::string AlertDesc(int alertType, int option1, const std::string& option2) {
    return TeamAlertTypeExtension::GetDesc(static_cast<TeamAlertType>(alertType), option1, option2);
}

// NONE stands in when there is no player record, so the mode comparisons simply fail.
PlayMode TeamSocketNotificationPlayerPlayMode() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_PlayMode : PlayMode::NONE;
}

// Waits until the screen is calm, or the longest wait has passed, then calls back.
pf::Routine WaitUntilCalm(std::string debugDesc, std::function<void()> callback) {
    // The time is summed from frame deltas. A screen that is calm at the first test runs the
    // callback without waiting a frame.
    float waited = 0;
    while (Team_Socket_Notification::IsWaitingStatus()) {
        waited += pf::Time::DeltaTime();
        // Running out of time leaves the loop, not the routine: the callback still runs, since
        // otherwise a stuck fight or health bar would leave a death or revival half done.
        if (waited > Team_Socket_Notification::MAX_WAIT_REVIVE_TIME) {
            ZuLogger::LogError(pf::Format("[Revive] time out / desc = {0}", debugDesc));
            break;
        }
        co_await pf::WaitForEndOfFrame{};
    }
    if (callback) callback();
}

} // namespace

const NotificationTable<Team_Socket_Notification>& Team_Socket_Notification::TeamTable() {
    using R = Team_Socket_Notification;
    static const NotificationTable<R> table = [] {
        // The solo rows must be in place first: each On below then replaces the row and the
        // decoder of its name, as with "Dead", or adds a new one. Names not mentioned keep their
        // solo handling.
        NotificationTable<R> t(Ingame_Socket_Notification::SoloTable());
        t.On("InformationAll", &R::InformationAll)
            .On("UserLeft", &R::UserLeft)
            .On("Dead", &R::Dead)
            .On("AlertTeam", &R::AlertTeam)
            .On("AppearNewSlayer", &R::AppearNewSlayer)
            .On("DisappearSlayers", &R::DisappearSlayers)
            .On("UpdateTeamScore", &R::UpdateTeamScore)
            .On("WinTeam", &R::WinTeam)
            .On("Revive", &R::Revive)
            .On("UpdateTeamPlayer", &R::UpdateTeamPlayer)
            .On("UpdateTeamExp", &R::UpdateTeamExp)
            .On("DamagedTeamPlayer", &R::DamagedTeamPlayer)
            .On("UpdateTeamEquipments", &R::UpdateTeamEquipments)
            .On("UpdateTeamInventory", &R::UpdateTeamInventory)
            .On("InfraredDetectPlaces", &R::InfraredDetectPlaces)
            .On("MonsterSkill", &R::MonsterSkill)
            .On("ChangeTeamUser", &R::ChangeTeamUser)
            .On("ChangedTeamCharacter", &R::ChangedTeamCharacter)
            .On("UpdateTeamReady", &R::UpdateTeamReady)
            .On("ReadyTeamGame", &R::ReadyTeamGame);
        return t;
    }();
    return table;
}

bool Team_Socket_Notification::IsTeamName(std::string_view method) {
    for (std::string_view name : TeamNames)
        if (name == method) return true;
    return false;
}

std::string Team_Socket_Notification::DeserializeParam(const WebSocketMessage& webSocketMsg) {
    if (IsTeamName(webSocketMsg.method)) return GetNotificationParam(webSocketMsg);
    // Names outside the team list, "informationAll" and "dead" among them, follow the solo
    // receiver's rule for carrying a param.
    return Ingame_Socket_Notification::DeserializeParam(webSocketMsg);
}

bool Team_Socket_Notification::AnswerNotification(std::string_view handlerName, std::string_view paramJson) {
    // Asks the team table, which includes the solo rows, so one lookup covers both; false when
    // neither knew the name.
    return TeamTable().Deliver(*this, handlerName, paramJson);
}

// --- Solo handlers replaced ---

void Team_Socket_Notification::InformationAll(const InformationAllNoti* info) {
    // Tested before the null check, so a notice arriving after the result is dropped without an
    // error line.
    if (PlayEnd()) return;
    if (!info || info->enemyInfomationList.empty()) {
        ZuLogger::LogError("[Ingame_Soceket.Notification.InformationAll] result is null");
        return;
    }
    if (TeamSocketNotificationSessionExists() && TeamContext())
        if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->EnemyUpdatedTeam(info->enemyInfomationList);
}

void Team_Socket_Notification::UserLeft(const ChangeCharacter* user) {
    if (!user) {
        ZuLogger::LogError("[Ingame_Socket.Notification.UserLeft] result is null");
        return;
    }
    // A notice without a character leaves the nickname empty; the steps below still run with it.
    const std::string nickname = user->character ? user->character->userNickname : std::string();
    // In the lobby the mode decides: in TEAM one departure ends the matching for this player too,
    // in the others the room just removes the one who left.
    if (TeamSocketNotificationInLobby()) {
        if (TeamSocketNotificationPlayerPlayMode() == PlayMode::TEAM) {
            // A mate left while the team match was being prepared: the
            // matching is off for everyone.
            if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) {
                room->SetStatus(WaitState::NONE);
                room->Leave();
            }
            // The screen change and the disconnect happen even when no room was found. The message
            // box comes last, after the lobby screen has been asked for.
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
            CloseConnection();
            if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                box->ShowMessageFromGameText("게임 이탈자로 인하여 매칭이 취소되었습니다.", "알림",
                                             ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        } else if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) {
            room->LeftUser(*user);
        }
    }
    // Tested on its own, not as the lobby's alternative: each part depends only on its own
    // condition.
    if (TeamSocketNotificationSessionExists()) {
        // The log line is marked-up text, so the nickname is escaped to keep brackets in it from
        // being read as colour or style codes.
        TeamSocketNotificationSessionActionLog(LocalizationDB::StringFormat("{0}님이 방에서 나갔습니다.",
                                                      pf::ui::Markup::EscapeSymbols(nickname)));
        // The result view gets the nickname as received, without the escaping used for the log
        // line.
        if (Ingame_Result_Players* players = Ingame_Result_Players::inst()) players->UserLeft(nickname);
    }
}

void Team_Socket_Notification::Dead(const DeathInfoClass* info) {
    if (!info) {
        ZuLogger::LogWarning("[Notification.Dead] null parameter");
        return;
    }
    // In the lobby the solo steps do the work, and nothing of the team death sequence below runs.
    if (TeamSocketNotificationInLobby()) {
        Ingame_Socket_Notification::Dead(info);
        // The solo steps play the player's own lobby music after a reason;
        // a team room returns to the default one.
        if (info->deadReasonResult && PlayModeExtension::IsQueueMatch(TeamSocketNotificationPlayerPlayMode()))
            ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::LOBBY);
        return;
    }
    if (PlayEnd()) return;
    // A reason marks this player's own death: it gets the sound and the move to the underground
    // passage, and the death list of the same notice is not read.
    if (info->deadReasonResult) {
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_DEAD);
        DeadInTeam();
        return;
    }
    const std::string me = TeamSocketNotificationMyNickname();
    for (const DeathInformation& entry : info->deathInformations) {
        // The team panel shows each listed death, this player's included, while the banner and the
        // announcement are for others only. With "A" and this player in the list, that makes two
        // panel lines, one banner and one announcement.
        if (TeamContext()) {
            ZuLogger::Log(pf::Format("[DEAD INFOMATION] killer = {0}", entry.killerNickname));
            ShowTeamLog(AlertDeadTeamPlayer, AlertDesc(AlertDeadTeamPlayer, 0, ""), entry.nickname,
                        entry.characterSkinType, FieldRizerad);
        }
        if (entry.nickname != me) {
            if (EventEffect* banners = EventEffect::inst())
                banners->AddNewEventEffect(EventEffectType::ANYONE_DIE, entry.characterSkinType, entry.nickname, 0, 0,
                                           true);
            ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
        }
    }
}

// --- Death, revival and the team result ---

bool Team_Socket_Notification::FightRaisesDamaged(int castSkillCode) const {
    // The team-only exception is tested first: 3007 gives false whatever the solo rule says, and
    // other codes are left to the solo rule.
    return castSkillCode != SkillNoDamagedTeamCast && Ingame_Socket_Notification::FightRaisesDamaged(castSkillCode);
}

// A kill reported by the fight takes the same steps as a death notice with a reason, but plays no
// death sound here. The details of the hit are not used.
void Team_Socket_Notification::FightKilledPlayer(const DamagedByUserAttack&) { DeadInTeam(); }

bool Team_Socket_Notification::IsWaitingStatus() {
    // Without a session there is nothing to wait for, so a waiting callback is released at once.
    if (!TeamSocketNotificationSessionExists()) return false;
    const Ingame_Basic* hud = Ingame_Basic::inst();
    // Either condition is enough to keep waiting. While the status is idle, a back fill of 0.25
    // still waits and one of 0.0005 counts as settled. Without a HUD the status alone decides.
    return Ingame::LiveGameStatus() != StatusIdle || (hud && hud->GetHealthEffectProgress() > HealthEffectSettled);
}

// The routine is started on this component, and the text and callback are moved into it, so the
// caller may pass temporaries.
pf::RoutineHandle Team_Socket_Notification::CheckGameStatus(std::string debugDesc, std::function<void()> callback) {
    return StartRoutine(WaitUntilCalm(std::move(debugDesc), std::move(callback)), "CheckGameStatus");
}

// Cuts to two decimals instead of rounding: 2.999 becomes 299.9, then 299, then 2.99.
std::string Team_Socket_Notification::ReviveTimeText(float seconds) {
    // In single precision, as the seconds travel: 0.29 stays 0.29 (in double
    // its hundredths would read 28.99...).
    return pf::Format("{0}", std::trunc(seconds * 100.0f) / 100.0f);
}

// What could disturb the wait or let the player keep acting ends at once: the encounter sequence,
// the item popup and the move check. The rest waits until the fight is over and the health bar has
// run down.
void Team_Socket_Notification::DeadInTeam() {
    if (Ingame::LiveGameStatus() == StatusBattle)
        if (BattleManager* fight = BattleManager::Live()) fight->CancelEncounterSequence();
    if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst(); popup && popup->IsOpened()) popup->ClearAllHandItem();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StopCheckMove();

    pf::Ref<Team_Socket_Notification> self(this);
    CheckGameStatus("DeadInTeam", [self] {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        if (Ingame_Socket* facade = Ingame_Socket::instance()) {
            // Stopped by name before it is started again, so that two time routines do not run
            // side by side.
            facade->StopRoutine("TimeProcess");
            facade->StartRoutine(facade->TimeProcess(), "TimeProcess");
        }
        MakeActionLog(LocalizationDB::StringFormat("사망하여 지하통로로 옮겨졌습니다."));
        IngamePanelManager::Instance().closeAllPopupPanel(PanelReviveGage::inst());
        // Only rests end here: a casting type of 4 is below the limit and ends, while 5, loading
        // bullets, goes on.
        if (CastingUI::LiveRestStatus(false) &&
            static_cast<int>(CastingUI::LiveCastingType()) < TeamSocketNotificationCastingBulletLoad)
            CastingUI::EndLiveRest();
        // A skill cast has its own panel, apart from the rest casts above, so it is closed
        // separately.
        if (IngameUIManager* manager = IngameUIManager::Instance()) {
            PanelSkillCasting* casting = manager->panelSkillCasting();
            if (casting && casting->IsOpened()) manager->HideCastingUI();
        }
        // Comes after the wait, as hacking may still be open then; it does nothing when it is not.
        CancelHacking();
    });
}

void Team_Socket_Notification::UpdateMe(const FieldCharacter& me) {
    ZuLogger::LogTrace("TeamSocket", "UpdateMe", "");
    // After the result the player's state stays as it was, even when an experience notice still
    // brings a new record.
    if (PlayEnd()) return;
    // The player context gets a shared copy of its own, because the reference belongs to a notice
    // that ends with its handler. The team context is then given the same record.
    if (Ingame* session = Ingame::inst(); session && session->player)
        session->player->UpdateFieldCharacter(std::make_shared<FieldCharacter>(me));
    if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->UpdateMe(me);
}

void Team_Socket_Notification::Revive(const ReviveNoti* revive) {
    if (!revive || !TeamContext()) return;
    // Set before the delayed part is started, because UpdateMe, which that part calls, returns
    // early while the mode is PLAYEND.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    // The restricted areas are applied at once, not after the wait. The pointers lead into the
    // notice, which lives for this call only.
    if (TeamGameContext* game = TeamSocketNotificationTeamGame())
        game->SetFieldInfo(&revive->restrictedFieldTypes, &revive->willRestrictFieldTypes,
                           &revive->remainRestrictionCounts, revive->restrictionFieldStep);
    if (PanelTextAlert* alert = PanelTextAlert::inst()) alert->close();
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->ClearRememberBox();
    // Here a rest ends whatever its kind, unlike in DeadInTeam, which spares loading bullets.
    if (CastingUI::LiveRestStatus(false)) CastingUI::EndLiveRest();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) {
        Ingame* session = Ingame::inst();
        PlayerContext* player = session ? session->player.get() : nullptr;
        // The wait below watches this bar's back fill. If the player context still holds health,
        // the bar is set to 0 of its maximum so that the fill can run out; otherwise the wait
        // could last until its time limit.
        if (hud && player && player->GetHealth() != 0) hud->SetHealth(0, player->GetMaxHealth());
    }

    // The callback may run many frames later, when the notice is long gone, so it shares a copy of
    // the whole record.
    auto record = std::make_shared<ReviveNoti>(*revive);
    pf::Ref<Team_Socket_Notification> self(this);
    CheckGameStatus("Revive", [self, record] {
        IngamePanelManager::Instance().closeOpenedPanel();
        Ingame_Socket* facade = Ingame_Socket::instance();
        if (facade) facade->SetMovingMap(false);
        if (Ingame* session = Ingame::inst(); session && session->game) session->game->SetNight(record->isNight);
        if (facade) facade->SetLeftTime(record->fieldRestrictRemainSec);
        if (TeamPlayerContext* player = TeamSocketNotificationTeamPlayer()) player->SetDead(false);
        // The area is set before the player's record is applied and before the navigator redraws
        // its map below, so both steps come after the new area is known.
        if (Ingame* session = Ingame::inst(); session && session->player)
            session->player->SetCurrentFieldType(record->fieldType);
        // The record is optional, and the receiver is tested because the callback holds only a ref
        // to it.
        if (record->me && self) self->UpdateMe(*record->me);

        // Plain values are taken out here, so the callbacks of the transition and the gauge do not
        // need the record. Without a player record the death count passed on is 0.
        const int field = record->fieldType;
        const int deadCount = record->me ? record->me->deadCount : 0;
        const float reviveTime = record->reviveTime;
        // The gauge follows the area transition.
        auto afterMove = [field, deadCount, reviveTime] {
            // The steps are chained: the transition is given this callback, and the gauge is given
            // another that starts the check for standing still, with the area and the death count.
            if (IngameUIManager* manager = IngameUIManager::Instance())
                manager->ShwoReviveGage(reviveTime, LocalizationDB::Dynamic("부활중"), [field, deadCount] {
                    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StartCheckNoMove(field, deadCount);
                });
            // Sent whether or not a gauge could be shown, with the seconds cut as text: 2.999 goes
            // out as 2.99.
            if (Ingame_Socket* socket = Ingame_Socket::instance())
                socket->SendTeamAlert(TeamAlertType::ReviveStart, 0, ReviveTimeText(reviveTime));
        };
        // The steps below do not wait for the transition; only what is in afterMove depends on it.
        MoveMapEffect::Instance()->OnStartMoveEffect(field, afterMove);

        if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->UpdateCurrentMap();
        if (EffectManager* effects = EffectManager::inst()) {
            const Ingame* session = Ingame::inst();
            const GameContext* game = session ? session->game.get() : nullptr;
            // Both flags are about the area the player revives in, and both are false without a
            // game context.
            effects->SetRestrictionAlert(game && game->IsWarningField(field),
                                         game && game->IsReservedForeverRestriction(field));
        }
        // The status is put back to Idle before the UI restarts, so the restart meets a session
        // that is out of the fight.
        if (Ingame* session = Ingame::inst(); session && session->game)
            session->game->gameStatus = GameContext::IngameStatus::Idle;
        if (facade) facade->RestartUI();
        Ingame* session = Ingame::inst();
        if (session && session->player) {
            // Read from the session, not from the notice, whose player record is optional.
            // UpdateMe above has already passed on a record that came with it.
            const FieldCharacter& me = *session->player->fieldCharacter;
            // The lasting statuses come from the player's record, the skill effects from the
            // notice.
            session->eventManager->ResetStatus(me.skillStatusList, record->skillEffects);
            session->eventManager->UpdateHealthStatus(me.characterHealthStatus);
        }
    });
}

void Team_Socket_Notification::WinTeam(const WinTeamNoti* notice) {
    ZuLogger::Log("[Notification] Win Team****************");
    if (!notice) {
        ZuLogger::LogError("[Notification.WinTeam] result is null");
        return;
    }
    // Set before the team context is looked up, so later notices are dropped even if this handler
    // returns early below.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    CancelHacking();
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPopupPanel();
    TeamGameContext* game = TeamSocketNotificationTeamGame();
    if (!game) return;
    game->SetWinTeamNumber(notice->winTeamNumber);
    // The order matters: the result is read after the winning team is set and kept in a local
    // before the final scores are applied, so the branch below does not depend on what the score
    // update changes.
    const int endResult = static_cast<int>(game->endResult);
    game->UpdateTeamScore(notice->scoreRed, notice->scoreBlue);

    switch (endResult) {
    // A draw closes the fight and then runs on into the victory branch, so it is recorded and
    // presented as a win is. Only the log lines tell the two apart.
    case EndDraw:
        EndFightView();
        ZuLogger::Log("[Notification] Draw");
        [[fallthrough]];
    case EndWin: {
        // Tested again because a draw arrives here as well.
        if (endResult == EndWin) ZuLogger::Log("[Notification] Win my team");
        ZuNetworkManager& network = ZuNetworkManager::Instance();
        network.isGameWin = true;
        // The mode is stored while the battle is still there to be asked.
        network.previousPlayMode = static_cast<PlayMode>(dw::RunningBattle::PlayMode());
        Ingame_Socket* facade = Ingame_Socket::instance();
        // Without a victory effect on screen the result is not requested at all.
        if (facade && GameWinEffect::inst()) {
            // The result arrives through a callback, so the notice is copied for it.
            const WinTeamNoti shown = *notice;
            facade->GetGameResult([shown](std::shared_ptr<BattleResult>) {
                // Looked up again, since the effect found above may be gone when the result
                // arrives. The fetched result is not used here; the effect is built from the
                // notice.
                if (GameWinEffect* victory = GameWinEffect::inst()) victory->GameWin_Team(shown, 0.0f);
            });
        }
        break;
    }
    case EndLose:
        // A defeat closes the fight view and is shown at once from the notice, without asking for
        // the game result first.
        EndFightView();
        ZuLogger::Log("[Notification] 패배");
        if (GameOverEffect* defeat = GameOverEffect::inst()) {
            defeat->SetupLoseTeam(DeadReasonResult(DeadReasonResult::Type::Team_Lose), *notice);
            defeat->GameLose_Active();
        }
        break;
    // With another result value nothing is presented, though the mode, the closed popups and the
    // scores above have already changed.
    default: break;
    }
}

// --- The team panel, slayers and scores ---

void Team_Socket_Notification::AlertTeam(const AlertTeamNoti* alert) {
    if (!alert) return;
    // The alert's own text shows as it is for some kinds: no mark-up of a player's.
    ShowTeamLog(alert->alertType,
                AlertDesc(alert->alertType, alert->option1, pf::ui::Markup::EscapeSymbols(alert->option2)),
                alert->nickName, alert->activeSkinType, alert->fieldType);
}

// The key's {0} takes the team's colour code and {1} the escaped name: with FF4500 and "Fox",
// "[{0}]{1}[-]" becomes "[FF4500]Fox[-]". Without a team game the number is 0, and the colour is
// whatever that number gives.
std::string Team_Socket_Notification::SlayerLine(const std::string& key, const std::string& nickname) {
    const TeamGameContext* game = TeamSocketNotificationTeamGame();
    const int team = game ? game->GetTeamNumber(nickname) : 0;
    return LocalizationDB::StringFormat(key, TeamNumberExtension::GetColorActionLog(static_cast<TeamNumber>(team)),
                                        pf::ui::Markup::EscapeSymbols(nickname));
}

void Team_Socket_Notification::AppearNewSlayer(const AppearNewSlayerNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Ingame_Soceket.Notification.AppearNewSlayer] result is null");
        return;
    }
    ZuLogger::Log("[ApearNewSlayers]");
    TeamGameContext* game = TeamSocketNotificationTeamGame();
    if (!game) return;
    // The flag tells the context that the slayer appeared; DisappearSlayers makes the same call
    // with false. The log line is built beforehand, while the nickname's team can be looked up.
    game->EnemySlayerUpdated(notice->newSlayerNickName, true,
                             SlayerLine("[{0}]{1}[-](이)가 실험체를 학살하고 있습니다.", notice->newSlayerNickName));
}

void Team_Socket_Notification::DisappearSlayers(const DisappearSlayerNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Ingame_Socket.Notification,DisappearSlayers] result is null");
        return;
    }
    ZuLogger::Log("[DisappearNewSlayers]");
    TeamGameContext* game = TeamSocketNotificationSessionExists() ? TeamSocketNotificationTeamGame() : nullptr;
    if (!game) return;
    game->EnemySlayerUpdated(notice->disableSlayerNickName, false,
                             SlayerLine("학살자 [{0}]{1}[-](이)가 사망했습니다.", notice->disableSlayerNickName));
}

void Team_Socket_Notification::UpdateTeamScore(const UpdateTeamScoreNoti* score) {
    // A missing notice and a missing team context both end up as null, so one test covers the two.
    TeamGameContext* game = score ? TeamSocketNotificationTeamGame() : nullptr;
    if (game) game->UpdateTeamScore(score->scoreRed, score->scoreBlue);
}

void Team_Socket_Notification::UpdateTeamPlayer(const UpdateTeamPlayerNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[UpdateTeamPlayer] resulit is null");
        return;
    }
    // An empty list means no change here, not a team without players, so the panel keeps what it
    // shows.
    if (!notice->teamPlayers.empty() && TeamContext())
        if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->UpdateTeamPlayer(notice->teamPlayers);
}

void Team_Socket_Notification::UpdateTeamExp(const UpdateTeamExpNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[UpdateTeamExp] resulit is null");
        return;
    }
    // The two parts are independent, and either may be missing. After the result UpdateMe ignores
    // the player's own record, while the mates' list is still applied.
    if (notice->fieldCharacter) UpdateMe(*notice->fieldCharacter);
    if (!notice->teamPlayers.empty() && TeamContext())
        if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->UpdateTeamPlayer(notice->teamPlayers);
}

void Team_Socket_Notification::DamagedTeamPlayer(const DamagedTeamPlayerNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Notification.DamagedTeamPlayer] result is null");
        return;
    }
    if (!TeamContext() || !notice->enemyInformation) return;
    // The same record serves twice: first as a sighting in the general game context, then as the
    // new state of a team player.
    if (Ingame* session = Ingame::inst(); session && session->game)
        session->game->EnemyFindUpdated(*notice->enemyInformation);
    if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->UpdateTeamPlayer(*notice->enemyInformation);
}

void Team_Socket_Notification::UpdateTeamEquipments(const UpdateTeamEquipmentsNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Notification.UpdateTeamEquipments] result is null");
        return;
    }
    if (!TeamContext()) return;
    // Equipment that is absent goes on as a null pointer, while the weapon type and the grade are
    // passed in either case.
    if (TeamGameContext* game = TeamSocketNotificationTeamGame())
        game->EnemyEquipmentsUpdated(notice->nickName, notice->equipments ? &*notice->equipments : nullptr,
                                     notice->weaponType, static_cast<int>(notice->veteranGrade));
}

void Team_Socket_Notification::UpdateTeamInventory(const UpdateTeamInventoryResultNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Notification.UpdateTeamInventory] result is null");
        return;
    }
    // A notice without an inventory leaves the known one alone; one with an empty item list is
    // passed on.
    if (!TeamContext() || !notice->teamInventory) return;
    if (TeamGameContext* game = TeamSocketNotificationTeamGame()) game->UpdateTeamInventory(notice->teamInventory->items);
}

void Team_Socket_Notification::InfraredDetectPlaces(const UpdateTeamInfraredDetectNoti* notice) {
    if (!notice) {
        ZuLogger::LogError("[Notification.UpdateTeamInfraredDetectNoti] result is null");
        return;
    }
    // Without a detected place no line is logged, rather than one with an empty list.
    if (!TeamContext() || notice->infraredDetectPlaces.empty()) return;
    std::string places;
    for (std::int32_t area : notice->infraredDetectPlaces) {
        // The separator goes before each area but the first, so two areas give "[EE82EE]A[-],
        // [EE82EE]B[-]" with no comma left over.
        if (!places.empty()) places += ", ";
        places += "[EE82EE]" + LocalizationDB::FieldName(static_cast<FieldType>(area)) + "[-]";
    }
    MakeActionLog(LocalizationDB::StringFormat("actionlog/skill_field/2509", places));
}

void Team_Socket_Notification::MonsterSkill(const MonsterDebuffResult* debuff) {
    if (!debuff) return;
    // The text key is built from the debuff's index: 3 looks up "monster_debuff_3".
    std::string line = LocalizationDB::Dynamic(pf::Format("monster_debuff_{0}", debuff->index));
    if (debuff->isShowEffect()) {
        // The placeholders stand in reverse order in the text: {1} is the colour and {0} the
        // damage, so 12 reads "[FF4500]12[-]". A debuff without an effect gets neither the damage
        // part nor the activation.
        line += " [b](" + LocalizationDB::StringFormat("피해 [{1}]{0}[-]", debuff->damage, "FF4500") + ")";
        if (Ingame* session = Ingame::inst()) session->eventManager->MonsterEffectActivate(debuff->Index());
    }
    MakeActionLog(line);
}

// --- The team rooms ---

void Team_Socket_Notification::ChangeTeamUser(const ChangeTeamUserNoti* notice) {
    if (!notice) return;
    // Applied whatever the room's status is, unlike the two pick updates below.
    if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->UpdateTeamPrivate(notice->characters);
}

namespace {

// The private team room while its members pick their characters; none otherwise.
dw::BattleWaitingRoom* PickingTeamRoom() {
    dw::BattleWaitingRoom* room = dw::RoleOf<dw::BattleWaitingRoom>();
    // A room in another status is reported as none, so late pick notices do not change it.
    return room && room->Status() == WaitState::SELECT_CHARACTER ? room : nullptr;
}

} // namespace

void Team_Socket_Notification::ChangedTeamCharacter(const ChangedTeamCharacterNoti* notice) {
    // A null notice is folded into the missing room, so the fields below are read only when both
    // exist.
    dw::BattleWaitingRoom* room = notice ? PickingTeamRoom() : nullptr;
    if (room)
        room->SetTeamPlayer(notice->userNumber, notice->characterClass, notice->skinType, notice->potentialSkillId,
                            notice->perkList);
}

void Team_Socket_Notification::UpdateTeamReady(const UpdateTeamReadyNoti* notice) {
    dw::BattleWaitingRoom* room = notice ? PickingTeamRoom() : nullptr;
    // The ready flag travels as it came, so the same notice both sets a player ready and takes it
    // back.
    if (room) room->ReadyTeamPlayer(notice->userNumber, notice->isReady);
}

void Team_Socket_Notification::ReadyTeamGame() {
    // The room is started whatever its status; the check for the picking phase is not applied
    // here.
    if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->StartTeamGame();
}
