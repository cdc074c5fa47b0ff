#pragma once
// What the battle facade and its notification receivers reach above the
// battle connection (the HUD, the island map, the result and defeat screens,
// the tutorial, the panels, the waiting room and the matching strip) and the
// notification pump. Each module fills its slots in its registration
// function; an empty slot is a part that is not there: its step is skipped,
// a question answers "no", 0 or none. The slots return to empty at every
// engine static reset.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Ingame_Socket_Notification;
struct WebSocketMessage;
namespace pf {
class DateTime;
} // namespace pf
namespace Duskwarden::Model {
struct EnemyInformationNoti;
struct FieldStatusNoti;
struct SkillStatus;
struct StatusEffect;
struct UseFieldSkillResult;
struct BattleResult;
struct ChangeCharacter;
struct ChatModel;
class DeadReasonResult;
struct MyInfoData;
struct RestrictFieldInfo;
struct SupplyInfo;
struct CharacterAbility;
} // namespace Duskwarden::Model

// --- Team and observer notices: records ---
namespace Duskwarden::Model {
struct Character;
class EnemyInfomation;
struct Equipments;
struct FieldCharacter;
struct ReviveNoti;
struct StatusEffect;
struct TeamInvenBox;
struct TeamPlayer;
struct TeamPlayerLog;
struct WinTeamNoti;
} // namespace Duskwarden::Model

namespace dw {

struct IngameSocketHooks {
    // --- The main HUD (Ingame_Basic) ---
    // Ingame_Basic: SetWaitingTime; SetActiveStartItemChangeButton.
    std::function<void(const pf::DateTime& startAfterWaiting)> hudSetWaitingTime;
    std::function<void(bool active)> hudStartItemChangeButton;
    // RestartUI's steps: SearchManager.Ready, ActiveSearchCollider.
    std::function<void()> searchReady;
    std::function<void(bool active)> activeSearchCollider;

    // --- The result, defeat and victory screens (battle_presentation) ---
    // Ingame_Result.SetResultSenario(showRank, combatTutorial, result or none).
    std::function<void(bool showRank, bool combat, const Duskwarden::Model::BattleResult* result)> setResultScenario;
    // GameOverEffect.SetupDeadResult, then GameLose.
    std::function<void(const Duskwarden::Model::DeadReasonResult& reason, const std::string& killer)> showDefeat;
    // BackGroundMapEffect.SetRestrictionAlert.
    std::function<void()> restrictionAlert;
    // ChattingManager.ChatTextAdd when the battle chat panel exists.
    std::function<void(const Duskwarden::Model::ChatModel& chat)> chatTextAdd;
    // ZuSupplyService.SetSupplySchedule.
    std::function<void(const Duskwarden::Model::SupplyInfo& info)> setSupplySchedule;

    // --- Solo combat, skill and area notices ---
    // PlayerContext: UpdateLevelAndExp, set (UpdateCharacterHealth) and add
    // (AddHealth) the current and maximum values, AddWound (a WoundType value).
    std::function<void(int level, float exp)> playerUpdateLevelAndExp;
    std::function<void(float current, float max)> playerUpdateCharacterHealth;
    std::function<void(float health, float max)> playerAddHealth;
    std::function<void(int wound)> playerAddWound;
    // PlayerContext: AddItemSkillContext, UpdateItemSkillContext,
    // RemoveItemSkillContext; FindSkillContext found one; its Deactivate;
    // UpdateEffectContext.
    std::function<void(const Duskwarden::Model::SkillStatus& status)> playerAddItemSkillContext;
    std::function<void(const Duskwarden::Model::SkillStatus& status)> playerUpdateItemSkillContext;
    std::function<void(int skillId)> playerRemoveItemSkillContext;
    std::function<bool(int skillId)> playerHasSkillContext;
    std::function<void(int skillId, const Duskwarden::Model::SkillStatus* status)> playerDeactivateSkillContext;
    std::function<void(const Duskwarden::Model::StatusEffect& effect)> playerUpdateEffectContext;
    // IngameEventManager: Damaged(skillId), UpdateBattle, SpecialtyLogEffect
    // (a SkillLogNotiType value), FieldStatusActivated, StatusEffectDeactivated.
    std::function<void(int skillId)> eventManagerDamaged;
    std::function<void()> eventManagerUpdateBattle;
    std::function<void(int skillId, float duration, int logNotiType)> eventManagerSpecialtyLogEffect;
    std::function<void(const Duskwarden::Model::FieldStatusNoti& noti)> eventManagerFieldStatusActivated;
    std::function<void(int skillId)> eventManagerStatusEffectDeactivated;
    // A fresh PassiveAndFieldSkillActionLogger: MakeDetectionLog with the
    // HUD's data of skill 2009 (Ingame_Basic.GetCurrentSkillData), then
    // `beforeFlush`, then FlushAll.
    std::function<void(const Duskwarden::Model::EnemyInformationNoti& noti, const std::function<void()>& beforeFlush)>
        passiveAndFieldSkillActionLoggerDetection;
    // The facade's PassiveAndFieldSkillActionLogger after a field skill's
    // reply: MakeFieldSkillLog(result, activeSkillId, isRobotInstalled), then
    // FlushAll.
    std::function<void(const Duskwarden::Model::UseFieldSkillResult& result, int activeSkillId, bool isRobotInstalled)>
        passiveAndFieldSkillActionLoggerFieldSkill;

    // --- Team notices ---
    // The session's game context is a TeamGameContext.
    std::function<bool()> teamContextExists;
    // TeamGameContext: UpdateMe, SetWinTeamNumber (answers the end result:
    // PLAYING 0, WIN 1, LOSE 2, DRAW 3), UpdateTeamScore(red, blue),
    // GetTeamNumber(nickname), EnemySlayerUpdated(nickname, isSlayer, text).
    std::function<void(const Duskwarden::Model::FieldCharacter& me)> teamGameContextUpdateMe;
    std::function<int(int winTeamNumber)> teamGameContextSetWinTeamNumber;
    std::function<void(int red, int blue)> teamGameContextUpdateTeamScore;
    std::function<int(const std::string& nickname)> teamGameContextGetTeamNumber;
    std::function<void(const std::string& nickname, bool isSlayer, const std::string& text)>
        teamGameContextEnemySlayerUpdated;
    // TeamPlayerContext.isDead.
    std::function<void(bool dead)> teamPlayerSetDead;
    // IngameEventManager.MonsterEffectActivate(a MonsterDebuff value).
    std::function<void(int debuff)> eventManagerMonsterEffectActivate;
    // Ingame_Basic: GetHealthEffectProgress, StopCheckMove,
    // StartCheckNoMove(fieldType, deadCount).
    std::function<float()> hudHealthEffectProgress;
    std::function<void()> hudStopCheckMove;
    std::function<void(int fieldType, int deadCount)> hudStartCheckNoMove;
    // IngamePanelManager.closeAllPopupPanel(PanelReviveGage kept).
    std::function<void()> panelManagerCloseAllPopupPanelExceptReviveGage;
    // IngameUIManager.ShwoReviveGage(duration, text, onFull).
    std::function<void(float duration, const std::string& text, std::function<void()> onFull)>
        uiManagerShwoReviveGage;
    // TeamAlertTypeExtension.GetDesc(alertType, option1, option2);
    // PanelAllTeamPlayers.ShowLog, when the team panel exists.
    std::function<std::string(int alertType, int option1, const std::string& option2)> teamAlertTypeGetDesc;
    std::function<void(const Duskwarden::Model::TeamPlayerLog& log)> panelAllTeamPlayersShowLog;
    // BattleManager.CancelEncounterSequence.
    std::function<void()> battleManagerCancelEncounterSequence;
    // MoveMapEffect.OnStartMoveEffect(fieldType, onFinished).
    std::function<void(int fieldType, std::function<void()> onFinished)> moveMapEffectOnStartMoveEffectThen;
    // GameWinEffect.GameWin_Team(notice, delay); GameOverEffect.SetupLoseTeam
    // (reason, notice) and GameLose_Active.
    std::function<void(const Duskwarden::Model::WinTeamNoti& notice, float delay)> gameWinEffectGameWinTeam;
    std::function<void(const Duskwarden::Model::DeadReasonResult& reason, const Duskwarden::Model::WinTeamNoti& notice)>
        gameOverEffectSetupLoseTeam;
    std::function<void()> gameOverEffectGameLoseActive;

    // --- Observer notices ---
    // Spectator.PlayMode when a spectator exists; SpectatorLogProcess.ReadyGame.
    std::function<std::optional<int>()> spectatorPlayMode;
    std::function<void()> spectatorLogProcessReadyGame;

    static IngameSocketHooks& Get();
};

} // namespace dw
