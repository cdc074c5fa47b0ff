#pragma once
// How a product is paid (PurchaseMethod, data/records/GoodsSubTypes.h). Each
// currency method names the balance of the same name in the player's asset
// record (AssetType); IAP is paid in the store and has no balance.
#include <cstdint>
#include <optional>

#include "data/records/AssetType.h"
#include "data/records/GoodsSubTypes.h"

namespace Duskwarden::Model {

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
