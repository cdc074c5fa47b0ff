#include "features/spectator/model/SpectatorContext.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "features/spectator/core/SpectateEventManager.h"

SpectatorContext::SpectatorContext(SpectateEventManager& eventManager) : eventManager_(eventManager) {
    eventManager_.Bind(this);
}

void SpectatorContext::Update(const Duskwarden::Model::MyInfoData& record) {
    for (const auto& player : record.observerPlayers) {
        if (players_.count(player.userNum)) {
            ZuLogger::LogWarning("[SpectatorContext] player " + std::to_string(player.userNum) +
                                 " is known already; the first record stays");
            continue;
        }
        players_.emplace(player.userNum, player);
        order_.push_back(player.userNum);
    }
    if (!record.observerPlayers.empty()) currentUserNum_ = record.observerPlayers.front().userNum;
    eventManager_.UpdateAll();
}

void SpectatorContext::UpdateStatus(const Duskwarden::Model::BattleActionSet& action) {
    eventManager_.UpdateAll();
    eventManager_.ReceiveLog(action);
}

const Duskwarden::Model::PlayerInformation* SpectatorContext::current() const {
    const auto found = players_.find(currentUserNum_);
    return found == players_.end() ? nullptr : &found->second;
}

std::vector<const Duskwarden::Model::PlayerInformation*> SpectatorContext::playerList() const {
    std::vector<const Duskwarden::Model::PlayerInformation*> list;
    list.reserve(order_.size());
    for (const std::int64_t userNum : order_) list.push_back(&players_.at(userNum));
    return list;
}
