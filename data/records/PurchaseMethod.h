#pragma once
// How a product is paid. Each currency method names the balance of the same
// name in the player's asset record (AssetType); IAP is paid in the store and
// has no balance. There is no 5.
#include <cstdint>
#include <optional>

#include "data/records/AssetType.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(PurchaseMethod, std::int32_t, (NONE, 0), (IAP, 1), (GOLD, 2), (GEM, 3), (VORNPOINT, 4), (CREDIT, 6),
        (MILEAGE, 7), (EXPERIMENT_MEMORY, 8), (TOURNAMENT_POINT, 9), (VOTE_TICKET, 10), (VOTE_STAMP, 11),
        (LABYRINTH_POINT, 12));

// The balance a method pays from; none for IAP, NONE and numbers that name
// no method.
inline std::optional<AssetType> PurchaseMethodAsset(PurchaseMethod method) {
    switch (method) {
        case PurchaseMethod::GOLD: return AssetType::GOLD;
        case PurchaseMethod::GEM: return AssetType::GEM;
        case PurchaseMethod::VORNPOINT: return AssetType::VORNPOINT;
        case PurchaseMethod::CREDIT: return AssetType::CREDIT;
        case PurchaseMethod::MILEAGE: return AssetType::MILEAGE;
        case PurchaseMethod::EXPERIMENT_MEMORY: return AssetType::EXPERIMENT_MEMORY;
        case PurchaseMethod::TOURNAMENT_POINT: return AssetType::TOURNAMENT_POINT;
        case PurchaseMethod::VOTE_TICKET: return AssetType::VOTE_TICKET;
        case PurchaseMethod::VOTE_STAMP: return AssetType::VOTE_STAMP;
        case PurchaseMethod::LABYRINTH_POINT: return AssetType::LABYRINTH_POINT;
        case PurchaseMethod::NONE:
        case PurchaseMethod::IAP: break;
    }
    return std::nullopt;
}

} // namespace Duskwarden::Model
