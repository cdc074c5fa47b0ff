#pragma once
// The skill lines of the expedition's cards, the client table
// "PvESkillDetailData.xml" of the bundles: per card and card level the rows
// the card detail screen lists, and per effect id the row whose icon, name
// and description an effect shows. A plain-object singleton; each Load
// replaces what the previous one read.
//
// Decided:
// - A card or level element whose id after the underscore is not a decimal
//   number is logged and skipped with its rows (a name that does not split
//   into two parts is skipped silently, as the file's own separators are).
// - Comments are skipped one node at a time: a card with a comment inside
//   still loads.
// - A row whose number does not convert is logged and skipped; the rows
//   after it still load.
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/lib/OrderedMap.h"

class ZuXmlNode;

struct ZuPvESkillDetailData {
    std::int32_t cardID = 0;
    std::int32_t level = 0;
    std::int32_t sortOrder = 0;
    std::string skillIconSpriteName;
    std::int32_t effectID = 0; // 0 when the row names no effect

    // The texts of "SKILLNAME/EXPEDITION/{card}/{sort order}/{level}" and
    // "SKILLDESC/EXPEDITION/..." in the current language.
    std::string GetSkillName() const;
    std::string GetSkillDesc() const;
};

class ZuPvESkillDetailDB : public ZuSingleton<ZuPvESkillDetailDB> {
public:
    using LevelMap = pf::OrderedMap<std::int32_t, std::vector<ZuPvESkillDetailData>>;

    // Empties both maps, then reads "PvESkillDetailData.xml" from the
    // bundles. A file that does not load (logged by the reader) leaves them
    // empty.
    void Load();

    // The level map of a card, or none.
    const LevelMap* FindSkillDatas(std::int32_t cardID) const;
    // The rows of a card level in file order, or none.
    const std::vector<ZuPvESkillDetailData>* FindSkillDatas(std::int32_t cardID, std::int32_t level) const;
    // The first row that named this effect id, or none.
    const ZuPvESkillDetailData* FindFromEffectID(std::int32_t effectID) const;

private:
    friend class ZuSingleton<ZuPvESkillDetailDB>;
    ZuPvESkillDetailDB() = default;

    void LoadData_Level(const ZuXmlNode& levelNode, std::int32_t cardID, std::int32_t level);

    pf::OrderedMap<std::int32_t, LevelMap> dic;
    pf::OrderedMap<std::int32_t, ZuPvESkillDetailData> effectDic;
};
