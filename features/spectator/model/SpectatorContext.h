#pragma once
// The spectator's model of the watched match: the players by user number
// and the followed player. Made with the root and bound to its hub.
//
// Least form: the start record fills the players and the followed player;
// the areas, the released actions (UpdateStatus) and the change of target
// by the views come with the players and map models.
#include <cstdint>
#include <map>
#include <vector>

#include "data/model/MatchSideRecords.h"
#include "features/spectator/model/AllMapInformation.h"

class SpectateEventManager;

class SpectatorContext {
public:
    explicit SpectatorContext(SpectateEventManager& eventManager);

    // Adds the record's players (a user number already known keeps its
    // first record and logs a warning), follows the record's first player
    // when it lists any, then raises OnUpdate.
    void Update(const Duskwarden::Model::MyInfoData& record);

    // The followed player, or none.
    const Duskwarden::Model::PlayerInformation* current() const;
    std::int64_t currentUserNum() const { return currentUserNum_; }
    // The players in the order they were added.
    std::vector<const Duskwarden::Model::PlayerInformation*> playerList() const;
    // The player of the user number, or none.
    const Duskwarden::Model::PlayerInformation* GetPlayerInfo(std::int64_t userNum) const;
    // The players not dead.
    int GetAliveCount() const;
    // The areas of the island.
    AllMapInformation& MapInformation() { return mapInformation_; }
    const AllMapInformation& MapInformation() const { return mapInformation_; }

    SpectateEventManager& eventManager() { return eventManager_; }

private:
    SpectateEventManager& eventManager_;
    std::map<std::int64_t, Duskwarden::Model::PlayerInformation> players_;
    std::vector<std::int64_t> order_;
    std::int64_t currentUserNum_ = 0;
    AllMapInformation mapInformation_;
};
