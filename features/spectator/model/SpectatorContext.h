#pragma once
// The spectator's model of the watched match: the players, the areas and
// the followed player. Made with the root and bound to its hub, through
// which every change is told to the views.
#include <cstdint>
#include <vector>

#include "features/spectator/model/AllMapInformation.h"
#include "features/spectator/model/AllPlayerInformation.h"
#include "platform/lib/DateTime.h"

namespace Duskwarden::Model {
class MyInfoData;
struct BattleActionSet;
struct SkillStatus;
} // namespace Duskwarden::Model

class SpectateEventManager;

class SpectatorContext {
public:
    explicit SpectatorContext(SpectateEventManager& eventManager);

    // Adds the record's players and follows the first one it lists, fills
    // the areas of the root's map, then raises OnUpdate.
    void Update(const Duskwarden::Model::MyInfoData& record);
    // The model changes of one released action, then OnUpdate and
    // OnReceiveLog; none does nothing.
    void UpdateStatus(const Duskwarden::Model::BattleActionSet* action);
    // Follows the player; false when it is followed already or, by a click,
    // within a second of the last click's change.
    bool ChangeTarget(std::int64_t userNum, bool onClick);

    // The followed player, or none.
    SpectatorPlayerInformation* current() const;
    std::int64_t currentUserNum() const { return currentUserNum_; }
    bool IsTargetedPlayer(std::int64_t userNum) const;
    SpectatorPlayerInformation* GetPlayerInfo(std::int64_t userNum) const;
    int GetAliveCount() const;
    void UpdatePlayerSkillStatus(std::int64_t userNum, const Duskwarden::Model::SkillStatus* status);

    // The players in the order they were added.
    std::vector<SpectatorPlayerInformation*> playerList() const { return playerInformation_.playerList(); }
    AllPlayerInformation& AllPlayer() { return playerInformation_; }
    const AllPlayerInformation& AllPlayer() const { return playerInformation_; }
    AllMapInformation& MapInformation() { return mapInformation_; }
    const AllMapInformation& MapInformation() const { return mapInformation_; }

    SpectateEventManager& eventManager() { return eventManager_; }

private:
    SpectateEventManager& eventManager_;
    AllPlayerInformation playerInformation_;
    AllMapInformation mapInformation_;
    std::int64_t currentUserNum_ = 0;
    pf::DateTime onClickTime_; // until then a click changes nothing
};
