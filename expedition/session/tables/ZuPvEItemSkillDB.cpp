/*
 * Reads the item skill table, one row per element, and looks rows up by skill. Load settles each
 * row's key from the element's name first and its "Id" second, then adds the row unless that key
 * is taken. The file's last function builds a display text and does not use the table.
 */
#include "expedition/session/tables/ZuPvEItemSkillDB.h"

#include <exception>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "core/text/ZuXml.h"
#include "data/model/ZuPvEUtility.h"
#include "data/records/ZuEnum.h"
#include "expedition/session/tables/PvEXmlElements.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::Skill;

constexpr std::string_view kItemSkillFile = "PvEItemSkillData.xml";
constexpr std::string_view kItemSkillRoot = "PvEItemSkillData";

// Reads the present attributes into the row; false when one does not convert
// (the reader has logged it).
bool ReadRow(const ZuXmlNode& node, ZuPvEItemSkillData& row) {
    try {
        node.GetAttr("Id", row.skillId);
        node.GetAttr("IsPermanentEffect", row.isPermanentEffect);
        node.GetAttr("ConditionValue", row.conditionValue);
        node.GetAttr("Value", row.value);
        node.GetAttr("ConditionValue2", row.conditionValue2);
        node.GetAttr("Value2", row.value2);
        node.GetAttr("MaxValue", row.maxValue);
        // HasAttr comes first so that a missing attribute stays silent; only text that matches no
        // name is logged, and the row keeps None.
        if (node.HasAttr("UpdateUIType") && !node.GetAttr("UpdateUIType", row.updateUIType))
            ZuLogger::LogError("[ZuPvEItemSkillDB.Load] UpdateUIType is not a name => None");
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
        return false;
    }
    return true;
}

} // namespace

void ZuPvEItemSkillDB::Load() {
    dic_.clear();
    ZuXml xml;
    if (!xml.Load(std::string(kItemSkillFile), true)) return;
    for (const ZuXmlNode& node : dw::pve::RootElements(xml, kItemSkillRoot)) {
        const std::string name = node.p_xmlElement().Name();
        Skill key = ZuEnum::Convert<Skill>(name);
        ZuPvEItemSkillData row;
        // Set before ReadRow, so the name's skill remains when "Id" is absent.
        row.skillId = static_cast<std::int32_t>(key);
        if (!ReadRow(node, row)) continue;
        // Needs the "Id" that ReadRow has just read. An unknown name with Id 12 is stored under
        // skill 12, and without a usable Id under NONE. A known name keeps its own key even if its
        // "Id" differs.
        if (key == Skill::NONE) key = row.skillId >= 1 ? static_cast<Skill>(row.skillId) : Skill::NONE;
        if (!dic_.TryAdd(key, row))
            ZuLogger::LogError(pf::Format("[ZuPvEItemSkillDB.Load] Duplicate skill skipped => {0}", key));
    }
}

// A miss is logged as an error, so Exist is the quiet way to ask whether a skill has a row.
const ZuPvEItemSkillData* ZuPvEItemSkillDB::Find(Skill skill) const {
    const ZuPvEItemSkillData* row = dic_.Find(skill);
    if (!row) ZuLogger::LogError(pf::Format("ZuPvEItemSkillDB.Find) Not Exist {0}", skill));
    return row;
}

// An offenceAdd of 5 gives "([54CA58]+5[-])".
std::string GetOffenceAddToString(const Duskwarden::Model::ZuPvEItemSkillData& state) {
    if (state.offenceAdd < 1) return {};
    return pf::Format("([54CA58]+{0}[-])", state.offenceAdd);
}
