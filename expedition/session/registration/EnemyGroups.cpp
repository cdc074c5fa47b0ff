// The enemy-group table's weighted draw and constants, answered from the
// expedition's ZuChoose and constant table.
#include <any>
#include <memory>
#include <vector>

#include "core/app/Roles.h"
#include "data/tables/EnemyGroupRolls.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuChoose.h"

namespace {

using Constant = dw::EnemyGroupRolls::Constant;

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

// The run's dice and constant table as the enemy-group table rolls on them;
// the constant table is read anew each time, as it may load later.
class ExpeditionEnemyGroupRolls final : public dw::EnemyGroupRolls {
public:
    std::optional<std::size_t> Choose(const std::vector<float>& weights) const override {
        std::vector<ZuChoose::ZuChoosObject> entries;
        entries.reserve(weights.size());
        for (std::size_t i = 0; i < weights.size(); ++i) entries.emplace_back(weights[i], i);
        const ZuChoose::ZuChoosObject* chosen = ZuChoose::Choose(entries);
        if (!chosen) return std::nullopt;
        return std::any_cast<std::size_t>(chosen->data);
    }
    float ConstantValue(Constant constant) const override {
        return ZuPvEGlobalConstantDB::Instance().FindContantData(ConstantId(constant));
    }
};

} // namespace

void RegisterEnemyGroups() { dw::SetRole<dw::EnemyGroupRolls>(std::make_unique<ExpeditionEnemyGroupRolls>()); }
