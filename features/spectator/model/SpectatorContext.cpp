/*
 * Turns a start record into a followed player, an ordered player list and the map areas. Players
 * sit in a map keyed by user number, while a separate list of numbers remembers the order of
 * arrival, since the map sorts by key. Lookups hand out pointers into the map, or null for an
 * unknown number.
 */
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
    mapInformation_.InitMap(record);
    // Raised last, so listeners read the new players, followed player and areas together.
    eventManager_.UpdateAll();
}

const Duskwarden::Model::PlayerInformation* SpectatorContext::current() const {
    const auto found = players_.find(currentUserNum_);
    return found == players_.end() ? nullptr : &found->second;
}

std::vector<const Duskwarden::Model::PlayerInformation*> SpectatorContext::playerList() const {
    std::vector<const Duskwarden::Model::PlayerInformation*> list;
    list.reserve(order_.size());
    // Update appends a number only right after storing its player, and nothing here erases either,
    // so at() finds each one.
    for (const std::int64_t userNum : order_) list.push_back(&players_.at(userNum));
    return list;
}

const Duskwarden::Model::PlayerInformation* SpectatorContext::GetPlayerInfo(std::int64_t userNum) const {
    const auto found = players_.find(userNum);
    return found == players_.end() ? nullptr : &found->second;
}

int SpectatorContext::GetAliveCount() const {
    int alive = 0;
    for (const auto& [userNum, player] : players_) alive += player.isDead ? 0 : 1;
    return alive;
}
