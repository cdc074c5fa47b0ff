/*
 * Loads two tables from one XML file, constants by type and experience ranges by level, and
 * answers lookups from them. Load walks the root's sections and hands each to one of two readers
 * by its name; the readers log and skip bad elements so one mistake does not cost the rest.
 * Lookups read the filled maps and change nothing, so Load has to run before they can find a row
 * or value.
 */
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"

#include <exception>
#include <string>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "core/text/ZuXml.h"
#include "data/records/ZuEnum.h"
#include "expedition/session/tables/PvEXmlElements.h"
#include "platform/lib/Format.h"

namespace {

constexpr std::string_view kFileName = "PvEGlobalConstantData.xml";
constexpr std::string_view kRoot = "PvEGlobalData";

} // namespace

void ZuPvEGlobalConstantDB::Load() {
    // Both maps are emptied before the file is opened, so a failed load cannot leave values of an
    // earlier one behind.
    contantDataDic.clear();
    globalLvEXPDataDic.clear();

    ZuXml xml;
    if (!xml.Load(std::string(kFileName), true)) return;
    for (const ZuXmlNode& section : dw::pve::RootElements(xml, kRoot)) {
        const std::string name = section.p_xmlElement().Name();
        // The test is for a part of the name, so a prefix or suffix around it is accepted. A
        // section that matches neither test is passed over without a log.
        if (name.find("ConstantData") != std::string::npos)
            LoadData_Constant(section);
        else if (name.find("GlobalLvData") != std::string::npos)
            LoadData_GlobalLevel(section);
    }
}

void ZuPvEGlobalConstantDB::LoadData_Constant(const ZuXmlNode& section) {
    for (const ZuXmlNode& node : dw::pve::ChildElements(section)) {
        const ZuE_PVE_CONSTANT type = ZuEnum::Convert<ZuE_PVE_CONSTANT>(node.p_xmlElement().Name());
        if (type == ZuE_PVE_CONSTANT::NONE) {
            ZuLogger::LogError("[ZuPvEGlobalConstantDB.LoadData_Constant] Type is None");
            continue;
        }
        float value = 0;
        try {
            // A missing VALUE returns false, while text that is no number throws; both end with
            // the constant left out of the map.
            if (!node.GetAttr("VALUE", value)) {
                ZuLogger::LogError(
                    pf::Format("[ZuPvEGlobalConstantDB.LoadData_Constant] VALUE is Not Exist => type {0}", type));
                continue;
            }
        } catch (const std::exception& error) {
            // The reader has logged the element and the text; this constant
            // keeps reading 0 and the others load.
            ZuLogger::LogException(error);
            continue;
        }
        if (!contantDataDic.TryAdd(type, value))
            ZuLogger::LogError(
                pf::Format("[ZuPvEGlobalConstantDB.LoadData_Constant] Duplicate constant skipped => type {0}", type));
    }
}

void ZuPvEGlobalConstantDB::LoadData_GlobalLevel(const ZuXmlNode& section) {
    for (const ZuXmlNode& node : dw::pve::ChildElements(section)) {
        ZuPvEGlobalEXPData row;
        // The three attributes share one try, so a single bad number drops the whole row. A
        // missing attribute is only logged: the row is still added with 0 there, and without Level
        // it is stored under level 0.
        try {
            if (!node.GetAttr("Level", row.level))
                ZuLogger::LogError("[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] Level is Not Exist");
            if (!node.GetAttr("StartExp", row.startExp))
                ZuLogger::LogError("[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] StartExp is Not Exist");
            if (!node.GetAttr("EndExp", row.endExp))
                ZuLogger::LogError("[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] EndExp is Not Exist");
        } catch (const std::exception& error) {
            ZuLogger::LogException(error);
            continue;
        }
        if (!globalLvEXPDataDic.TryAdd(row.level, row))
            ZuLogger::LogError(pf::Format(
                "[ZuPvEGlobalEXPDB.LoadData_GlobalLevel] Duplicate level skipped => Level {0}", row.level));
    }
}

// A result of 0 does not tell an absent constant from one the file sets to 0.
float ZuPvEGlobalConstantDB::FindContantData(ZuE_PVE_CONSTANT type) const {
    const float* value = contantDataDic.Find(type);
    return value ? *value : 0.0f;
}

const ZuPvEGlobalEXPData* ZuPvEGlobalConstantDB::FindGlobalLvEXPData(std::int32_t level) const {
    return globalLvEXPDataDic.Find(level);
}

// With rows 0..99 for level 1 and 100..199 for level 2, 150 returns level 2 at once. 250 lies past
// both ends, so the last started row, level 2, is returned. -5 starts no row and gives null, which
// GetGlobalLv_FromExp reads as level 1.
const ZuPvEGlobalEXPData* ZuPvEGlobalConstantDB::FindGlobalLvEXPData_FromExp(std::int32_t curExp) const {
    const ZuPvEGlobalEXPData* lastStarted = nullptr;
    for (const auto& [level, row] : globalLvEXPDataDic) {
        if (row.startExp > curExp) continue;
        if (row.endExp >= curExp) return &row;
        // Remembers the latest match in file order, not the highest start, so the rows need
        // ascending order for totals past the last end.
        lastStarted = &row;
    }
    return lastStarted;
}

std::int32_t ZuPvEGlobalConstantDB::GetGlobalLv_FromExp(std::int32_t curExp) const {
    const ZuPvEGlobalEXPData* row = FindGlobalLvEXPData_FromExp(curExp);
    return row ? row->level : 1;
}
