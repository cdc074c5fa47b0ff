#pragma once
// What the supply widgets are handed: the category of a supply entry with
// its look, and the records of the drone, the panel and a row.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/ZuConstants.h"
#include "core/config/ZuSupplyBoxInfo.h"
#include "data/model/WorldRecords.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_SupplyCategoryType, int, (NONE, 0), (MATERIAL, 1), (RECOVERY, 2));

struct ZuSupplyCategoryTypeExtension {
    // The supply effect's animator state: "Material", "Recovery", else empty.
    static std::string_view GetAnimationState(ZuE_SupplyCategoryType category) {
        switch (category) {
        case ZuE_SupplyCategoryType::MATERIAL: return ZuConstants::Battle::SUPPLY_MATERIAL_EFFECT;
        case ZuE_SupplyCategoryType::RECOVERY: return ZuConstants::Battle::SUPPLY_RECOVERY_EFFECT;
        default: return {};
        }
    }
    // The row's (frame, light) colours; white for other categories.
    static ZuConstants::ColorPair GetColor(ZuE_SupplyCategoryType category) {
        switch (category) {
        case ZuE_SupplyCategoryType::MATERIAL: return ZuConstants::Colors::SUPPLY_MATERIAL_COLOR;
        case ZuE_SupplyCategoryType::RECOVERY: return ZuConstants::Colors::SUPPLY_RECOVERY_COLOR;
        default: return {ZuConstants::Colors::WHITE, ZuConstants::Colors::WHITE};
        }
    }
};

// The drone's data is ZuSupplyBoxInfo (core/config), in the core's supply
// record types; a schedule's window and entries in those types.
inline ZuSupplyBoxInfo MakeSupplyBoxInfo(int step, const Duskwarden::Model::SupplyTime& window,
                                         const std::vector<Duskwarden::Model::SupplyItemData>& entries) {
    std::vector<::SupplyItemData> list;
    list.reserve(entries.size());
    for (const auto& e : entries) list.push_back({e.code, e.category, e.itemId, e.count, e.step});
    return ZuSupplyBoxInfo(step, ::SupplyTime{window.beginSec, window.durationSec}, std::move(list));
}

// The panel's data: every entry of the schedule and the window shown.
struct ZuSupplyUIInfo {
    std::vector<::SupplyItemData> supplyDataList;
    int supplyStep = 0;
};

// A row's data: one entry and what a tap on it calls (supply code, item
// code, the row's data index).
struct ZuSupplyItemInfo {
    ::SupplyItemData supplyItemData;
    std::function<void(int supplyCode, int itemId, int index)> callback;
};

// A category row's data: the category and what a tap on it calls.
struct ZuSupplyCategoryInfo {
    int category = 0;
    std::function<void(int category)> callback;
};
