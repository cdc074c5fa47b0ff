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

class SpectateEventManager;
namespace Duskwarden::Model {
struct BattleActionSet;
}

class SpectatorContext {
public:
    explicit SpectatorContext(SpectateEventManager& eventManager);

    // Adds the record's players (a user number already known keeps its
    // first record and logs a warning), follows the record's first player
    // when it lists any, then raises OnUpdate.
    void Update(const Duskwarden::Model::MyInfoData& record);
    // A released action of a kind the model follows: the model takes it in,
    // then OnUpdate and OnReceiveLog (action) are raised.
    void UpdateStatus(const Duskwarden::Model::BattleActionSet& action);

    // The followed player, or none.
    const Duskwarden::Model::PlayerInformation* current() const;
    std::int64_t currentUserNum() const { return currentUserNum_; }
    // The players in the order they were added.
    std::vector<const Duskwarden::Model::PlayerInformation*> playerList() const;

    SpectateEventManager& eventManager() { return eventManager_; }

private:
    SpectateEventManager& eventManager_;
    std::map<std::int64_t, Duskwarden::Model::PlayerInformation> players_;
    std::vector<std::int64_t> order_;
    std::int64_t currentUserNum_ = 0;
};
