// The enemy-group table's weighted draw and constants, answered from the
// expedition's ZuChoose and constant table.
#include <any>
#include <vector>

#include "data/tables/EnemyGroupDB.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuChoose.h"

namespace {

using Constant = dw::EnemyGroupServices::Constant;

ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT ConstantId(Constant constant) {
    using Id = ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT;
    switch (constant) {
    case Constant::EQUIP_IDX_EASY: return Id::EQUIP_IDX_EASY;
    case Constant::EQUIP_IDX_NORMAL: return Id::EQUIP_IDX_NORMAL;
    case Constant::EQUIP_IDX_HARD: return Id::EQUIP_IDX_HARD;
    case Constant::EQUIP_IDX_EASY_START: return Id::EQUIP_IDX_EASY_START;
    case Constant::EQUIP_IDX_NORMAL_START: return Id::EQUIP_IDX_NORMAL_START;
    case Constant::EQUIP_IDX_HARD_START: return Id::EQUIP_IDX_HARD_START;
    }
    return Id::NONE;
}

} // namespace

void RegisterEnemyGroups() {
    dw::EnemyGroupServices& services = dw::EnemyGroupServices::Get();
    services.choose = [](const std::vector<float>& weights) -> std::optional<std::size_t> {
        std::vector<ZuChoose::ZuChoosObject> entries;
        entries.reserve(weights.size());
        for (std::size_t i = 0; i < weights.size(); ++i) entries.emplace_back(weights[i], i);
        const ZuChoose::ZuChoosObject* chosen = ZuChoose::Choose(entries);
        if (!chosen) return std::nullopt;
        return std::any_cast<std::size_t>(chosen->data);
    };
    services.constant = [](Constant constant) {
        return ZuPvEGlobalConstantDB::Instance().FindContantData(ConstantId(constant));
    };
}
