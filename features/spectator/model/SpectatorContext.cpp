#include "features/spectator/model/SpectatorContext.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "data/records/PlayModeExtension.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TimeSpan.h"

SpectatorContext::SpectatorContext(SpectateEventManager& eventManager) : eventManager_(eventManager) {
    eventManager_.Bind(this);
}

void SpectatorContext::Update(const Duskwarden::Model::MyInfoData& record) {
    if (!record.observerPlayers.empty()) {
        playerInformation_.InitPlayers(&record.observerPlayers);
        ChangeTarget(record.observerPlayers.front().userNum, false);
    }
    const Spectator* root = Spectator::inst();
    const auto mode = root ? root->playMode() : static_cast<Duskwarden::Model::PlayMode>(record.mode);
    mapInformation_.InitMap(record, Duskwarden::Model::PlayModeExtension::GetMapType(mode));
    eventManager_.UpdateAll();
}

void SpectatorContext::UpdateStatus(const Duskwarden::Model::BattleActionSet* action) {
    if (!action) return;
    // A kind this client does not know changes no model; the views still
    // hear of it and leave out what they cannot show.
    if (PfEnumTable(action->battleActionType).IsDefined(action->battleActionType)) {
        playerInformation_.UpdatePlayer(*action);
        mapInformation_.UpdateMap(action);
    } else {
        ZuLogger::LogWarning("[SpectatorContext.UpdateStatus] unknown action kind " +
                             std::to_string(static_cast<int>(action->battleActionType)) + "; the model stays");
    }
    eventManager_.UpdateAll();
    eventManager_.ReceiveLog(*action);
}

bool SpectatorContext::ChangeTarget(std::int64_t userNum, bool onClick) {
    if (userNum == currentUserNum_) return false;
    if (onClick) {
        const pf::DateTime now = pf::DateTime::Now();
        if (onClickTime_ > now) return false;
        onClickTime_ = now.AddSeconds(1);
    }
    currentUserNum_ = userNum;
    eventManager_.UpdateAll();
    eventManager_.UpdateFiled();
    return true;
}

SpectatorPlayerInformation* SpectatorContext::current() const { return playerInformation_.GetPlayer(currentUserNum_); }

bool SpectatorContext::IsTargetedPlayer(std::int64_t userNum) const {
    return currentUserNum_ != 0 && currentUserNum_ == userNum;
}

SpectatorPlayerInformation* SpectatorContext::GetPlayerInfo(std::int64_t userNum) const {
    return playerInformation_.GetPlayer(userNum);
}

int SpectatorContext::GetAliveCount() const {
    int alive = 0;
    for (const SpectatorPlayerInformation* player : playerInformation_.playerList())
        if (!player->isDead) ++alive;
    return alive;
}

void SpectatorContext::UpdatePlayerSkillStatus(std::int64_t userNum, const Duskwarden::Model::SkillStatus* status) {
    playerInformation_.UpdateSkillStatus(userNum, status);
}
