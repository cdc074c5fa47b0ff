/*
 * Reads and writes a player's balances by asset type and works out times and labels for the
 * account, matchmaking and play mode records. The getter and setter share one mapping, Field, so a
 * new currency added there reaches both.
 */
#include "data/records/User.h"

#include <utility>

#include "core/log/ZuLogger.h"

namespace Duskwarden::Model {

// Called on a User, this replaces the balances alone; the account fields keep their values.
void UserAsset::updateAsset(const UserAsset& other) {
    // The balances are the whole of this record, so a plain copy takes all eleven.
    *this = other;
}

std::int32_t* UserAsset::Field(AssetType type) {
    switch (type) {
        case AssetType::GOLD: return &gold;
        case AssetType::GEM: return &gem;
        case AssetType::VORNPOINT: return &vornPoint;
        case AssetType::CREDIT: return &credit;
        case AssetType::MILEAGE: return &mileage;
        case AssetType::EXPERIMENT_MEMORY: return &experimentMemory;
        case AssetType::TOURNAMENT_POINT: return &tournamentPoint;
        case AssetType::TOURNAMENT_TICKET: return &tournamentTicket;
        case AssetType::VOTE_TICKET: return &voteTicket;
        case AssetType::VOTE_STAMP: return &voteStamp;
        case AssetType::LABYRINTH_POINT: return &labyrinthPoint;
        case AssetType::NONE: break;
    }
    return nullptr; // NONE, and numbers that name no asset type
}

void UserAsset::setAssetValue(AssetType type, std::int32_t value) {
    if (std::int32_t* field = Field(type)) *field = value;
}

std::int32_t UserAsset::getAssetValue(AssetType type) const {
    // The cast lets a const getter reuse Field; the pointer may only be read, since the record can
    // be a const object.
    const std::int32_t* field = const_cast<UserAsset*>(this)->Field(type);
    return field ? *field : 0;
}

std::string User::GetUserNumName() const { return std::to_string(userNum) + "_" + nickname; }

pf::TimeSpan User::AdRechargeTime() const {
    // A revival 40 minutes ago gives 1 hour 20 minutes; one 3 hours ago gives minus 1 hour.
    return pf::TimeSpan::FromHours(2) - (pf::DateTime::Now() - LasteastReviveDate);
}

MatchingParam::MatchingParam(std::int64_t userNum, std::int32_t rankPoint, std::int32_t battleMode,
                             std::int32_t difficulty, std::string battleSeatKey, std::string locationCode, bool host,
                             bool isAssigningLeague)
    : userNum(userNum),
      rankPoint(rankPoint),
      battleMode(battleMode),
      difficulty(difficulty),
      battleSeatKey(std::move(battleSeatKey)),
      locationCode(std::move(locationCode)),
      host(host),
      batchEnd(isAssigningLeague) {
    // The bare name is the parameter here. The two string parameters have already been moved from,
    // so this body must not rely on their contents.
    ZuLogger::Debug("battleMode: " + std::to_string(battleMode));
}

bool GameModeStatus::IsExpired() const {
    const pf::DateTime now = pf::DateTime::UtcNow();
    // Both bounds go to UTC to match the reading of now; at exactly endDtm the period is over.
    return now < beginDtm.ToUniversalTime() || now >= endDtm.ToUniversalTime();
}

} // namespace Duskwarden::Model
