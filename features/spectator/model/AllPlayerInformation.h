#pragma once
// The spectated players by user number, kept in the order they were added.
// Filled by start records (a player already known keeps its record) and
// changed by the released actions; records are never removed.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/spectator/model/SpectatorPlayerInformation.h"

namespace Duskwarden::Model {
struct BattleActionSet;
struct SkillStatus;
} // namespace Duskwarden::Model

class AllPlayerInformation {
public:
    using PlayerMap = std::map<std::int64_t, std::unique_ptr<SpectatorPlayerInformation>>;

    const PlayerMap& Players() const { return players; }
    // A new list of the players in the order they were added.
    std::vector<SpectatorPlayerInformation*> playerList() const;

    // Adds the records (weapon type, its grade and the skills of each); a
    // user number already known logs a warning and keeps the old record.
    void InitPlayers(const std::vector<Duskwarden::Model::PlayerInformation>* list);
    // None, with a warning, for an unknown user number.
    SpectatorPlayerInformation* GetPlayer(std::int64_t userNum) const;
    // The players standing in that area, living or dead, in list order.
    std::vector<SpectatorPlayerInformation*> GetPlayers(std::int32_t fieldType) const;
    // Stores the record under its user number; a known player takes it in
    // place (its running skills and seen wounds end); none does nothing.
    void UpdatePlayer(const Duskwarden::Model::PlayerInformation* record);
    // The player changes of one released action.
    void UpdatePlayer(const Duskwarden::Model::BattleActionSet& action);
    void UpdateSkillStatus(std::int64_t userNum, const Duskwarden::Model::SkillStatus* status);
    void DeleteSkillContext(std::int64_t userNum, std::int32_t skillId);
    std::size_t Count() const { return order.size(); }

private:
    PlayerMap players;
    std::vector<std::int64_t> order;
};
