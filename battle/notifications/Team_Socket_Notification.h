#pragma once
// The notification receiver of the team modes (TEAM, TEAM_PRIVATE). It
// answers every solo name as the solo receiver does, adds the team names
// (alerts, slayers, scores, the mates, the shared box, revival and the team
// result) and replaces the solo handling of deaths, departures and the
// enemy list: a team player who dies is moved to the underground area and
// waits to be revived, so the match ends only with "winTeam".
//
// Decided:
// - A fight is the solo one, except that the player's death in it leads
//   underground (DeadInTeam) rather than to the defeat screen.
// - The table starts as a copy of the solo one and replaces rows; only its
//   rows are reachable by name.
// - A handler that needs the team context does nothing without one (a team
//   receiver on a solo session changes nothing).
// - A death or a revival is shown only once the screen is calm (no search,
//   fight, cast or request running, the health bar settled), at most
//   MAX_WAIT_REVIVE_TIME seconds later; several waits may run at once.
// - Texts of other players (the alert's own text, nicknames in composed
//   lines) are escaped before they reach a label, so no player can fake
//   mark-up.
#include <functional>
#include <string>
#include <string_view>

#include "battle/notifications/Ingame_Socket_Notification.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct AlertTeamNoti;
struct AppearNewSlayerNoti;
struct ChangeTeamUserNoti;
struct ChangedTeamCharacterNoti;
class DamagedByUserAttack;
struct DamagedTeamPlayerNoti;
struct DisappearSlayerNoti;
struct FieldCharacter;
class MonsterDebuffResult;
struct ReviveNoti;
struct UpdateTeamEquipmentsNoti;
struct UpdateTeamExpNoti;
struct UpdateTeamInfraredDetectNoti;
struct UpdateTeamInventoryResultNoti;
struct UpdateTeamPlayerNoti;
struct UpdateTeamReadyNoti;
struct UpdateTeamScoreNoti;
struct WinTeamNoti;
} // namespace Duskwarden::Model

class Team_Socket_Notification : public Ingame_Socket_Notification {
public:
    // The longest wait for a calm screen before a death or revival shows.
    static constexpr float MAX_WAIT_REVIVE_TIME = 5.0f;
    // The underground area a dead team player is moved to.
    static constexpr int FieldRizerad = 23;

    static const NotificationTable<Team_Socket_Notification>& TeamTable();
    // The team names whose param this receiver decodes.
    static bool IsTeamName(std::string_view method);

    // A team name's param; any other name as the solo receiver decides.
    std::string DeserializeParam(const WebSocketMessage& webSocketMsg) override;
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;

    // --- Solo handlers replaced ---
    void InformationAll(const Duskwarden::Model::InformationAllNoti* info) override;
    void UserLeft(const Duskwarden::Model::ChangeCharacter* user) override;
    void Dead(const Duskwarden::Model::DeathInfoClass* info) override;

    // --- Death, revival and the team result ---
    void Revive(const Duskwarden::Model::ReviveNoti* revive);
    void WinTeam(const Duskwarden::Model::WinTeamNoti* notice);
    // The player died in team play: the screen is calmed, then the player
    // waits in the underground area with the countdown running again.
    void DeadInTeam();
    // Replaces the player's field character and the team context's own entry;
    // nothing once the battle has ended for the player.
    void UpdateMe(const Duskwarden::Model::FieldCharacter& me);
    // Runs `callback` once the screen is calm, or after the longest wait
    // (logged "[Revive] time out / desc = {debugDesc}").
    pf::RoutineHandle CheckGameStatus(std::string debugDesc, std::function<void()> callback);
    // A session exists and a command is running or the health bar still moves.
    static bool IsWaitingStatus();
    // A revive time as the team alert carries it: cut (not rounded) to two
    // decimals ("12.34" for 12.349).
    static std::string ReviveTimeText(float seconds);

    // --- The team panel, slayers and scores ---
    void AlertTeam(const Duskwarden::Model::AlertTeamNoti* alert);
    void AppearNewSlayer(const Duskwarden::Model::AppearNewSlayerNoti* notice);
    void DisappearSlayers(const Duskwarden::Model::DisappearSlayerNoti* notice);
    void UpdateTeamScore(const Duskwarden::Model::UpdateTeamScoreNoti* score);
    void UpdateTeamPlayer(const Duskwarden::Model::UpdateTeamPlayerNoti* notice);
    void UpdateTeamExp(const Duskwarden::Model::UpdateTeamExpNoti* notice);
    void DamagedTeamPlayer(const Duskwarden::Model::DamagedTeamPlayerNoti* notice);
    void UpdateTeamEquipments(const Duskwarden::Model::UpdateTeamEquipmentsNoti* notice);
    void UpdateTeamInventory(const Duskwarden::Model::UpdateTeamInventoryResultNoti* notice);
    void InfraredDetectPlaces(const Duskwarden::Model::UpdateTeamInfraredDetectNoti* notice);
    void MonsterSkill(const Duskwarden::Model::MonsterDebuffResult* debuff);

    // --- The team rooms ---
    void ChangeTeamUser(const Duskwarden::Model::ChangeTeamUserNoti* notice);
    void ChangedTeamCharacter(const Duskwarden::Model::ChangedTeamCharacterNoti* notice);
    void UpdateTeamReady(const Duskwarden::Model::UpdateTeamReadyNoti* notice);
    void ReadyTeamGame();

protected:
    // A team fight raises Damaged for neither 5068 nor 3007, and a fight that
    // killed the player leads underground instead of to the defeat screen.
    bool FightRaisesDamaged(int castSkillCode) const override;
    void FightKilledPlayer(const Duskwarden::Model::DamagedByUserAttack& attack) override;

private:
    // The description of a slayer's line: the key formatted with the team's
    // colour and the escaped nickname.
    static std::string SlayerLine(const std::string& key, const std::string& nickname);
};
