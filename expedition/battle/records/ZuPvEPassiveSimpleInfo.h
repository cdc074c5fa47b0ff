#pragma once
// A request to run the passive scripts of one step for some units: made by
// the battle controller or the skill controller for one run and dropped once
// it is finished.
//
// Decided: the request keeps a copy of the item row, so a new load of the
// tables during the run cannot leave it pointing into a freed one.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"

namespace Duskwarden::PvE {

class ZuPvEPassiveSimpleInfo {
public:
    using UnitList = std::vector<std::shared_ptr<ZuPvECharacter>>;
    using DamageList = std::vector<ZuPvEDamageData>;

    ZuPvEPassiveSimpleInfo(ExpeditionSkillStep step, UnitList targets, std::function<void()> endCall)
        : _listTarget(std::move(targets)), _step(step), _endCall(std::move(endCall)) {}
    // For the item-use step: the item that caused it.
    ZuPvEPassiveSimpleInfo(ExpeditionSkillStep step, UnitList targets, const ItemData* itemData,
                           std::function<void()> endCall)
        : _listTarget(std::move(targets)), _step(step), _endCall(std::move(endCall)) {
        if (itemData) _itemData = *itemData;
    }
    // For a step of hits; no units and no end callback.
    ZuPvEPassiveSimpleInfo(ExpeditionSkillStep step, DamageList totalDamage)
        : _step(step), _listTotalDamage(std::move(totalDamage)) {}

    const UnitList& p_listTarget() const { return _listTarget; }
    ExpeditionSkillStep p_step() const { return _step; }
    // None unless the step was caused by an item.
    const ItemData* p_itemData() const { return _itemData ? &*_itemData : nullptr; }
    // None unless the request was made for hits.
    const DamageList* p_listTotalDamage() const { return _listTotalDamage ? &*_listTotalDamage : nullptr; }

    // Calls the end callback when one is set.
    void Finish() {
        if (_endCall) _endCall();
    }

private:
    UnitList _listTarget;
    ExpeditionSkillStep _step = ExpeditionSkillStep::NONE;
    std::optional<ItemData> _itemData;
    std::optional<DamageList> _listTotalDamage;
    std::function<void()> _endCall;
};

} // namespace Duskwarden::PvE
