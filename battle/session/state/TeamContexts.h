#pragma once
// The team-mode contexts: the game context of the team modes (by day, on
// SEOUL; the team's number, the mates by nickname, the shared box, the scores
// and the result, the slayers and the player's own entry of the enemy book)
// and the player context that keeps that entry current and knows whether the
// player lies dead in the underground area.
//
// Decided: teams are told apart by the enemy book's team numbers; a nickname
// the book does not know has no team (0). The mates keep the order they were
// added in, so "the first mate" is the first one the server told of.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/BattleNotifications.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/Inventory.h"
#include "platform/lib/OrderedMap.h"

class TeamGameContext : public GameContext {
public:
    static constexpr const char* kClassName = "TeamGameContext";
    using GameContext::SetFieldInfo;

    enum class TeamResult : std::int32_t { PLAYING = 0, WIN = 1, LOSE = 2, DRAW = 3 };

    // A world with no mates and no winner yet; the session then applies the
    // join record through Create.
    explicit TeamGameContext(IngameEventManager& eventManager);
    // The world of the join record, as Create.
    TeamGameContext(IngameEventManager& eventManager, const Duskwarden::Model::MyInfoData& myInfoData);

    // The mates, without the local player, keyed by nickname.
    pf::OrderedMap<std::string, Duskwarden::Model::TeamPlayer> teamPlayers;
    int teamNumber = 0; // a TeamNumber value: 1 red, 2 blue
    int scoreRed = 0;
    int scoreBlue = 0;
    int winTeamNumber = -1; // as the server reported it; -1 until then
    TeamResult endResult = TeamResult::PLAYING;
    Duskwarden::Model::TeamInventory teamInventory;

    // The join record: the world (Update), then the team's number, box and
    // scores, and every player of the own team but the local one as a mate.
    // Raises OnUpdateTeamInventory.
    void Create(const Duskwarden::Model::MyInfoData& myInfoData);
    // As the base, but always by day and on SEOUL. A rejoin keeps the mates,
    // scores, result and box.
    void Update(const Duskwarden::Model::MyInfoData& myInfoData) override;
    // The player's own enemy-book entry takes the character's slayer flag,
    // counts, level and (when it has any) equipment, weapon kind and grade;
    // raises OnEnemyUpdated. Nothing when the book lacks the player.
    void UpdateMe(const Duskwarden::Model::FieldCharacter& fieldCharacter) override;

    // ---- team and score queries ----
    int GetTeamNumber() const { return teamNumber; }
    // RED for BLUE and BLUE for any other team.
    int GetOtherTeamNumber() const;
    bool IsSameTeam(int number) const { return number == teamNumber; }
    // The team of that nickname in the enemy book; 0 when it has none.
    int GetTeamNumber(const std::string& nickname) const;
    // Every team but BLUE counts as red.
    int GetMyTeamScore() const;
    int GetOtherTeamScore() const;
    TeamResult Result() const { return endResult; }
    // The result of that team against the reported winner: DRAW while no
    // team (below 0 or above 2) has won.
    TeamResult GetTeamResult(int number) const;
    const std::vector<Duskwarden::Model::TeamInvenBox>& GetTeamInventory() const { return teamInventory.items; }

    // ---- mates ----
    bool IsMyTeamPlayer(const std::string& nickname) const { return teamPlayers.ContainsKey(nickname); }
    const Duskwarden::Model::TeamPlayer* GetTeamPlayer(const std::string& nickname) const;
    // The first mate with that user number.
    const Duskwarden::Model::TeamPlayer* GetTeamPlayer(std::int64_t userNum) const;
    // Copies of all mates; none (not an empty list) without mates.
    std::optional<std::vector<Duskwarden::Model::TeamPlayer>> GetTeamPlayers() const;
    // Copies of the mates in that area; empty without any.
    std::vector<Duskwarden::Model::TeamPlayer> getTeamPlayerInField(std::int32_t fieldType) const;

    // ---- changes ----
    // The winner and the result: WIN for the own team, LOSE for 0, 1 or 2,
    // DRAW otherwise. Raises nothing.
    void SetWinTeamNumber(int winTeamNumber);
    // Stores both scores and raises OnUpdateTeamScore with the player's team
    // first (every team but BLUE counts as red).
    void UpdateTeamScore(int red, int blue);
    // The shared box replaced; raises OnUpdateTeamInventory.
    void UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& items);
    // Whether an item of that code still fits the box of `localUserNum`; a
    // member without a box gets an empty one first. Raises nothing.
    bool IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum);
    // Marks a known player as a slayer or not; then, known or not, raises
    // OnEnemyUpdated and sends the text as a notice message.
    void EnemySlayerUpdated(const std::string& nickname, bool isSlayer, const std::string& text);
    // A known player's equipment (kept when none is given), weapon kind and
    // grade, with OnEnemyUpdated; the same on a mate, with OnUpdateAllTeamPlayers.
    void EnemyEquipmentsUpdated(const std::string& nickname, const Duskwarden::Model::Equipments* equipments,
                                int weaponType, int veteranGrade);
    // A mate's record made anew from the entry; raises OnUpdateAllTeamPlayers.
    // Nothing for a player who is no mate.
    void UpdateTeamPlayer(const Duskwarden::Model::EnemyInfomation& mate);
    // The mates' states in order: a mate's record replaced, the local
    // player's own health reported while alive, and the known entry's level,
    // weapon, grade, area and slayer flag. Then OnUpdateAllTeamPlayers and
    // OnEnemyUpdated once each.
    void UpdateTeamPlayer(const std::vector<Duskwarden::Model::TeamPlayer>& mates);
    // Own-team entries go through UpdateTeamPlayer and into the book whole;
    // for a known opponent only the counts and the slayer flag; entries of
    // no team and unknown opponents are skipped. One OnEnemyUpdated.
    void EnemyUpdatedTeam(const std::vector<Duskwarden::Model::EnemyInfomation>& enemies);

protected:
    // The health of the session's local player; 0 without a session.
    virtual float LocalHealth() const;
};

class TeamPlayerContext : public PlayerContext {
public:
    static constexpr const char* kClassName = "TeamPlayerContext";
    using PlayerContext::PlayerContext;
    // The base, then the character's death and its reason.
    TeamPlayerContext(IngameEventManager& eventManager, std::shared_ptr<Duskwarden::Model::MyInfoData> myInfoData);

    // The player lies dead in the underground area, waiting to be revived.
    bool isDead = false;
    std::optional<Duskwarden::Model::DeadReasonResult> deadReasonResult;

    void SetDead(bool dead) { isDead = dead; }
    // The base update, then the game context's UpdateMe with the character.
    void Update(const std::shared_ptr<Duskwarden::Model::MyInfoData>& myInfoData) override;
};
