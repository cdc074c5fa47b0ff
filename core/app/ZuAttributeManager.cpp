/*
 * Keeps a fixed table that ties class names to markers for battle UI elements, field-skill panels
 * and list items, and answers lookups on it. Declarations builds the table, MarkedClasses shares
 * the one copy, and the manager's methods search it by class name or by skill. The battle UI,
 * list-item and field-skill lookups remember a hit in a dictionary of their own, so a repeated
 * question skips the search; a miss is not remembered and searches again.
 */
#include "core/app/ZuAttributeManager.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"

namespace dw {

namespace {

using Anchor = ZuE_BattleUIAnchorType;
using Group = ZuE_BattleUIGroupType;

// Each helper wraps one marker, so every row is a class with a single marker. The class names are
// plain strings that the compiler does not tie to the classes: when a class is renamed its row
// must follow, or lookups by the new name find nothing.
std::vector<MarkedClass> Declarations() {
    auto battleUI = [](std::string name, ZuBattleUIAttribute marker) {
        return MarkedClass{std::move(name), {std::move(marker)}};
    };
    auto fieldSkill = [](std::string name, ZuFieldSkillPanelAttribute marker) {
        return MarkedClass{std::move(name), {std::move(marker)}};
    };
    auto listItem = [](std::string name, std::string templates) {
        return MarkedClass{std::move(name), {ZuScrollViewItemAttribute(std::move(templates))}};
    };
    return {
        // Battle UI elements.
        battleUI("ZuUIB_Casting", {"UIB_Casting", Anchor::TOP, {Group::BATTLE_END_CLOSE}}),
        battleUI("ZuUIB_StartSetToastMessage", {"UIB_ToastMessage_StartItem", std::vector<Group>{}}),
        battleUI("ZuUIB_StartingSetPanel", {"UIB_StartItemPanel", {Group::BATTLE_END_CLOSE, Group::EARLY_OPEN}}),
        battleUI("ZuUIB_SupplyDrone", {"UIB_SupplyDrone", Anchor::TOP, {Group::BATTLE_END_CLOSE}}),
        battleUI("ZuUIB_SupplyEffect", {"UIB_SupplyEffect", Anchor::BOTTOM, {Group::BATTLE_END_CLOSE, Group::SUPPLY}}),
        battleUI("ZuUIB_SupplyPanel", {"UIB_SupplyPanel", {Group::BATTLE_END_CLOSE, Group::SUPPLY, Group::EARLY_OPEN}}),
        battleUI("ZuUIB_WarningMessage", {"UIB_WarningMessage", Anchor::TOP, {Group::EARLY_OPEN}}),
        // Field-skill sub-panels.
        fieldSkill("CallOfCadmusSubPanel", {"CallOfCadmusSubPanel", std::vector<int>{SkillId::CALL_OF_CADMUS}}),
        fieldSkill("ConsecrationSubPanel", {"ConsecrationSubPanel", true, std::vector<int>{SkillId::CONSECRATION}}),
        fieldSkill("GoSquirrelGoSubPanel",
                   {"GoSquirrelPanel", true, ZuE_FrameType::FLAT, std::vector<int>{SkillId::GO_SQUIRREL_GO}}),
        fieldSkill("RobotSubPanel",
                   {"RobotSubPanel", std::vector<int>{SkillId::ACTIVATE_TURRET, SkillId::ACTIVATE_TURRET_TEAM}}),
        fieldSkill("TransmogSubPanel",
                   {"TransmogPanel", true, ZuE_FrameType::BIG, std::vector<int>{SkillId::TRANSMOG}}),
        // List items.
        listItem("ZuUIL_GameReadySetting_StartingItem", "UIL_GameReadySetting_StartingSetItem"),
        listItem("ZuUIL_GameReadySetting_StartingSetTableItem", "UIL_GameReadySetting_StartingSetTableItem"),
        listItem("ZuUIL_PvE_ShopItem", "UIL_PvE_Shop_Item"),
        listItem("ZuUIB_StartingSetItem", "UIB_StartItemPanel_StartItem"),
        listItem("ZuUIB_StartingSetTableItem", "UIB_StartItemPanel_StartingSetTableItem"),
    };
}

} // namespace

// The list must not change once built: lookups return and cache pointers to markers inside it,
// which a growing vector could leave dangling.
const std::vector<MarkedClass>& MarkedClasses() {
    // Constant for the whole run; made on first use.
    static const std::vector<MarkedClass> declarations = Declarations();
    return declarations;
}

std::string PlainClassName(const std::type_info& type) { return pf::ShortTypeName(type); }

} // namespace dw

const std::vector<std::string>& ZuAttributeManager::GetTypes() {
    // The optional tells "not built yet" from an empty list, so the names are gathered once, in
    // table order.
    if (!_cachedClasses) {
        _cachedClasses.emplace();
        for (const dw::MarkedClass& marked : dw::MarkedClasses()) _cachedClasses->push_back(marked.name);
    }
    return *_cachedClasses;
}

// Null when the class has no row or its row holds another kind of marker, as "ZuUIL_PvE_ShopItem"
// does with its list-item marker. The table keeps ownership of the marker.
const ZuBattleUIAttribute* ZuAttributeManager::GetIngameUIAttributeInfo(std::string_view className) {
    if (auto it = _cachedIngameUIDic.find(className); it != _cachedIngameUIDic.end()) return it->second;
    const ZuBattleUIAttribute* result = nullptr;
    for (const dw::MarkedClass& marked : dw::MarkedClasses()) {
        if (marked.name != className) continue;
        if (const ZuBattleUIAttribute* marker = First<ZuBattleUIAttribute>(marked)) {
            _cachedIngameUIDic.emplace(marked.name, marker);
            result = marker;
        }
    }
    return result;
}

// A class without a list-item marker answers an empty string, with no error logged here.
std::string ZuAttributeManager::GetScrollViewItemTemplates(std::string_view className) {
    if (auto it = _cachedScrollViewItem.find(className); it != _cachedScrollViewItem.end()) return it->second;
    for (const dw::MarkedClass& marked : dw::MarkedClasses()) {
        if (marked.name != className) continue;
        if (const ZuScrollViewItemAttribute* marker = First<ZuScrollViewItemAttribute>(marked)) {
            _cachedScrollViewItem.emplace(marked.name, marker->templates());
            return marker->templates();
        }
    }
    return {};
}

// NONE is logged as an error and answers a default info; a skill that no panel lists answers the
// same default without a log.
ZuAttributeManager::FieldSkillSubPanelInfo ZuAttributeManager::GetFieldSkillSubPanelAttributeInfo(int skill) {
    if (skill == dw::SkillId::NONE) {
        ZuLogger::SimpleTraceError("skill is NONE");
        return {};
    }
    const ZuFieldSkillPanelAttribute* found = nullptr;
    if (auto it = _cachedFieldSkillSubPanelDic.find(skill); it != _cachedFieldSkillSubPanelDic.end()) {
        found = it->second;
    } else {
        // The first panel that lists the skill wins, so a further panel listing the same skill
        // would not be reached.
        for (const ZuFieldSkillPanelAttribute* marker : GetAttribute<ZuFieldSkillPanelAttribute>()) {
            const std::vector<int>& skills = marker->skills();
            if (std::find(skills.begin(), skills.end(), skill) == skills.end()) continue;
            // Stored under the requested skill alone. ACTIVATE_TURRET and ACTIVATE_TURRET_TEAM
            // share RobotSubPanel, yet each is searched for once before its own entry exists.
            _cachedFieldSkillSubPanelDic.emplace(skill, marker);
            found = marker;
            break;
        }
    }
    if (!found) return {};
    return {found->templates(), found->isHideTooltip(), found->frameType(), found->skills()};
}

// Refuses only NONE, with a logged error; it does not check that some class carries the type.
bool ZuAttributeManager::AcceptsSoundManagerType(ZuE_SoundManagerType type) {
    if (type != ZuE_SoundManagerType::NONE) return true;
    ZuLogger::SimpleTraceError("type is NONE");
    return false;
}

// Reduces the C++ type to its plain class name, because the table knows classes only by string.
// Nothing is cached here, so each call walks the table; a class without a row or without a
// sound-manager marker answers none.
std::optional<ZuE_SoundManagerType> ZuAttributeManager::SoundManagerTypeOf(const std::type_info& type) {
    const std::string name = dw::PlainClassName(type);
    for (const dw::MarkedClass& marked : dw::MarkedClasses())
        if (marked.name == name)
            if (const ZuSoundManagerAttribute* marker = First<ZuSoundManagerAttribute>(marked)) return marker->type();
    return std::nullopt;
}
