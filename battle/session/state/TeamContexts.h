#pragma once
// The team-mode contexts: the game context of the team modes (by day, on
// SEOUL; the team's number, shared box, scores and result, the mates' states,
// the slayers and the player's own entry of the enemy book) and the player
// context that keeps that entry current and knows whether the player lies
// dead in the underground area.
//
// Decided: teams are told apart by the enemy book's team numbers; a nickname
// the book does not know has no team (0), and the player's own is always the
// player's team.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/BattleNotifications.h"
#include "data/model/Inventory.h"

class TeamGameContext : public GameContext {
public:
    static constexpr const char* kClassName = "TeamGameContext";
    using GameContext::GameContext;
    using GameContext::SetFieldInfo;

    enum class EndResult : std::int32_t { PLAYING = 0, WIN = 1, LOSE = 2, DRAW = 3 };

    int teamNumber = 0; // a TeamNumber value
    Duskwarden::Model::TeamInventory teamInventory;
    int scoreRed = 0;
    int scoreBlue = 0;
    EndResult endResult = EndResult::PLAYING;
    // The mates' states as the server last sent them.
    std::vector<Duskwarden::Model::TeamPlayer> teamPlayers;

    // As the base, but always by day and on SEOUL; also the team's number
    // and box.
    void Update(const Duskwarden::Model::MyInfoData& myInfoData) override;
    // The player's own enemy-book entry takes the record's equipment, weapon
    // kind, slayer flag, counts and level; raises OnEnemyUpdated.
    void UpdateMe(const Duskwarden::Model::FieldCharacter& fieldCharacter) override;

    // The result from the winning team's number: WIN for the player's team,
    // LOSE for another of the two teams or none (0), DRAW above 2; a
    // negative number changes nothing.
    void SetWinTeamNumber(int winTeamNumber);
    // Stores both scores and raises OnUpdateTeamScore with the player's team first.
    void UpdateTeamScore(int red, int blue);
    int GetMyTeamScore() const;
    int GetOtherTeamScore() const;
    // RED for BLUE and BLUE for any other team.
    int GetOtherTeamNumber() const;
    int GetTeamNumber(const std::string& nickname) const;
    // Marks a known player as a slayer or not, raises OnEnemyUpdated and
    // sends the text as a notice message; an unknown nickname is logged and
    // dropped.
    void EnemySlayerUpdated(const std::string& nickname, bool isSlayer, const std::string& text);
    // A known player's equipment (kept when none is given), weapon kind and
    // grade; raises OnEnemyUpdated, and for a mate OnUpdateAllTeamPlayers too.
    // An unknown nickname is logged and dropped.
    void EnemyEquipmentsUpdated(const std::string& nickname, const Duskwarden::Model::Equipments* equipments,
                                int weaponType, int veteranGrade);
    // The mates' list replaced; raises OnUpdateAllTeamPlayers.
    void UpdateTeamPlayer(const std::vector<Duskwarden::Model::TeamPlayer>& mates);
    // One mate from an enemy entry, kept in the enemy book; raises
    // OnUpdateAllTeamPlayers.
    void UpdateTeamPlayer(const Duskwarden::Model::EnemyInfomation& mate);
    // The shared box replaced; raises OnUpdateTeamInventory.
    void UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& items);
    // Every player of the list, with their teams, into the enemy book; one
    // OnEnemyUpdated.
    void EnemyUpdatedTeam(const std::vector<Duskwarden::Model::EnemyInfomation>& enemies);

    // Whether an item of that code still fits the box of `localUserNum`; a
    // member without a box gets an empty one first.
    bool IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum);
};

class TeamPlayerContext : public PlayerContext {
public:
    static constexpr const char* kClassName = "TeamPlayerContext";
    using PlayerContext::PlayerContext;

    // The player lies dead in the underground area, waiting to be revived.
    bool isDead = false;

    // The base update, then the game context's UpdateMe with the character.
    void Update(const std::shared_ptr<Duskwarden::Model::MyInfoData>& myInfoData) override;
};
