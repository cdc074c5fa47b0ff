#pragma once
// The notification receiver of solo play: the table of battle notification
// names (which names it knows and the record each param carries) and the
// handlers of the match flow (the start, the waiting room's users and chat,
// server errors and shutdown, restricted areas and hacking, deaths and the
// win) and of what the player's character meets and does in the field
// (attacks by other players, detections, noises, traps, wild animals, its
// skills and status effects, area statuses, ability changes). The team and
// observer receivers derive from it and build their tables from SoloTable().
//
// Decided:
// - Only the rows of the table are reachable by name (plus the facade's own
//   table): a server method that names any other member reaches nothing.
// - A handler that needs its param and gets none logs its line and changes
//   nothing; a param that does not decode reaches it as none.
// - "dead" and "win" are held by the pump; their handlers here run whenever
//   the held queue hands them on.
// - The handlers call the session, the HUD, the panels and the screens
//   directly; a part the scene does not have is skipped.
// - A notice naming a skill, status effect or area that the game-data tables
//   do not know is logged and dropped: nothing it would change is touched.
#include <string>
#include <string_view>

#include "battle/notifications/NotificationTable.h"
#include "battle/notifications/Socket_Notification.h"

namespace Duskwarden::Model {
struct BuffStatNoti;
struct ChangeCharacter;
struct CharacterAbilityUpdateNoti;
struct ChatModel;
struct DeactivateStatusEffect;
struct DeactivatedSkillResult;
struct DeathInfoClass;
struct EncounterEnemy;
struct EnemyInformationNoti;
struct EnemyMovedNoti;
struct FieldStatusNoti;
struct FishingResult;
struct NoticeSound;
struct SkillDurationEndNoti;
struct SkillStatusNoti;
struct SpecialtyEffects;
struct StatusEffectStatus;
struct TimeTrailResult;
struct TrapBombNoti;
struct monsterGenNotice;
class DamagedByUserAttack;
struct ExceptionResult;
struct GameEndNotice;
class GameInfoResult;
struct InformationAllNoti;
class MyInfoData;
struct RestrictFieldInfo;
struct StartWaitngTime;
struct SupplyInfo;
struct SystemShutDownInfo;
} // namespace Duskwarden::Model

struct VeteranNoti;

class Ingame_Socket_Notification : public Socket_Notification {
public:
    // The handlers by name; a derived receiver copies it and replaces rows.
    static const NotificationTable<Ingame_Socket_Notification>& SoloTable();
    // The notification names whose param the solo receiver decodes.
    static bool IsSoloName(std::string_view method);

    // The param's JSON text for a name of the table; none, after the error
    // "Unknown Notification method = {0}", for any other name
    // ("readyTeamGame" and "userBaned" without a line). The name in the line
    // is clipped (dw::ClipForLog) and the line written once a second at most
    // (dw::LogThrottle), since the server picks both. The notification is
    // still delivered by name.
    std::string DeserializeParam(const WebSocketMessage& webSocketMsg) override;
    // Runs this receiver's handler of that name; false when it has none.
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;

    // --- Match flow ---
    void StartGame(const Duskwarden::Model::MyInfoData* data);
    virtual void ReadyGame(const Duskwarden::Model::StartWaitngTime* time);
    void UserJoin(const Duskwarden::Model::ChangeCharacter* user);
    virtual void UserLeft(const Duskwarden::Model::ChangeCharacter* user);
    virtual void UserChat(const Duskwarden::Model::ChatModel* chat);
    void ExitBan();
    virtual void Exception(const Duskwarden::Model::ExceptionResult* error);
    void SystemShutdown(const Duskwarden::Model::SystemShutDownInfo* info);
    void GameInfo(const Duskwarden::Model::GameInfoResult* info);
    virtual void InformationAll(const Duskwarden::Model::InformationAllNoti* info);
    void InGameSupplies(const Duskwarden::Model::SupplyInfo* info);
    void RestrictField(const Duskwarden::Model::RestrictFieldInfo* info);
    void Hacked(const Duskwarden::Model::RestrictFieldInfo* info);
    virtual void Dead(const Duskwarden::Model::DeathInfoClass* info);
    void Win(const Duskwarden::Model::GameEndNotice* notice);

    // --- Fights, detections, noises, traps and wild animals ---
    virtual void Fight(const Duskwarden::Model::DamagedByUserAttack* attack);
    void EnemyDetection(const Duskwarden::Model::EnemyInformationNoti* noti);
    void EnemyMoved(const Duskwarden::Model::EnemyMovedNoti* noti);
    void AlarmEncounterEnemy(const Duskwarden::Model::EncounterEnemy* encounter);
    void NoisySound(const Duskwarden::Model::NoticeSound* sound);
    void ScreamSound(const Duskwarden::Model::NoticeSound* sound);
    void GunSound(const Duskwarden::Model::NoticeSound* sound);
    void TrapBomb(const Duskwarden::Model::TrapBombNoti* trap);
    void MonsterGen(const Duskwarden::Model::monsterGenNotice* gen);

    // --- Skills and status effects ---
    void SpecialtyActivated(const Duskwarden::Model::SkillStatusNoti* noti);
    void SpecialtyUpdated(const Duskwarden::Model::SkillStatusNoti* noti);
    void SpecialtyDeactivated(const Duskwarden::Model::DeactivatedSkillResult* result);
    void SpecialtyLogActivated(const Duskwarden::Model::SpecialtyEffects* effects);
    void SkillDurationEnd(const Duskwarden::Model::SkillDurationEndNoti* noti);
    void StatusEffectActivated(const Duskwarden::Model::StatusEffectStatus* status);
    void StatusEffectUpdated(const Duskwarden::Model::StatusEffectStatus* status);
    void StatusEffectDeactivated(const Duskwarden::Model::DeactivateStatusEffect* status);

    // --- Area statuses, abilities and log-only events ---
    void FieldControlActivated(const Duskwarden::Model::FieldStatusNoti* noti);
    void FieldControlDeactivated(const Duskwarden::Model::FieldStatusNoti* noti);
    void StatUpdated(const Duskwarden::Model::BuffStatNoti* noti);
    void CharacterAbilityUpdated(const Duskwarden::Model::CharacterAbilityUpdateNoti* update);
    void VeteranUpdated(const VeteranNoti* noti);
    void TimeTrailExp(const Duskwarden::Model::TimeTrailResult* result);
    void FishingSuccess(const Duskwarden::Model::FishingResult* result);
    void ClearMemoryFieldItems();

    // The passive-skill line of a skill notice ("[C9C9C9]{0}[-]"), written
    // when the text database has one.
    static void MakePassiveLog(const Duskwarden::Model::SkillStatusNoti& noti);
    // Plays the named skill effect on the main HUD, when it exists.
    static void ShowSkillEffect(const std::string& skillName);

    // Marks the nickname dead, adds the survivors to `result` and logs it,
    // and plays the survivors' announcement for another player's death.
    void SendDeadNotice(const std::string& nickName, std::string result);
    // The survivors' announcement variant for `survivors` left of
    // `knownEnemies`; -1: none.
    static int SurvivorAnnounceVariant(int survivors, int knownEnemies);

    // A plain action-log line, only while the battle scene is loaded.
    static void MakeActionLog(const std::string& message);

protected:
    // Closes the connection after a match that never started.
    void CloseConnection();
    void WinEnd(const std::string& userNick);

    // Where the team receiver's fight differs: whether an enemy cast of that
    // skill raises Damaged, and what follows the defeat set-up once the
    // fight killed the player (the solo receiver shows the fight's banner
    // and the defeat screen).
    virtual bool FightRaisesDamaged(int castSkillCode) const;
    virtual void FightKilledPlayer(const Duskwarden::Model::DamagedByUserAttack& attack);
};
