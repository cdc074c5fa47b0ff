/*
 * Reads skill details from nested XML, card then level then rows, and indexes them in two ways.
 * The ids of cards and levels come from the element names, the rest from row attributes. Each
 * accepted row joins the list of its card and level, and a row with a positive effect id is also
 * entered under that id. The name and description texts are looked up on demand from keys built
 * out of the row's own numbers.
 */
#include "expedition/session/tables/ZuPvESkillDetailDB.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "expedition/session/tables/PvEXmlElements.h"
#include "platform/lib/Format.h"

namespace {

constexpr std::string_view kSkillDetailFile = "PvESkillDetailData.xml";
constexpr std::string_view kSkillDetailRoot = "PvESkillDetailData";

enum class NameId { NotTwoParts, NotANumber, Ok };

// "Word_123": the number after the one underscore.
NameId IdOfName(std::string_view name, std::int32_t& id) {
    const std::size_t split = name.find('_');
    if (split == std::string_view::npos || name.find('_', split + 1) != std::string_view::npos)
        return NameId::NotTwoParts;
    const std::string_view digits = name.substr(split + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // std::from_chars stops at the first character that does not fit and still reports success, so
    // the end has to be compared to reject "12a".
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return NameId::NotANumber;
    return NameId::Ok;
}

// The id of a card or level element; none (logged when the name has the
// form but no number) for an element to skip.
std::optional<std::int32_t> ElementId(const ZuXmlNode& node, std::string_view what) {
    const std::string name = node.p_xmlElement().Name();
    std::int32_t id = 0;
    switch (IdOfName(name, id)) {
        // A name without the one underscore is skipped without a log, unlike a bad number.
        case NameId::NotTwoParts: return std::nullopt;
        case NameId::NotANumber:
            ZuLogger::LogError(
                pf::Format("[ZuPvESkillDetailDB.LoadData] {0} id is not a number, skipped => {1}", what, name));
            return std::nullopt;
        case NameId::Ok: break;
    }
    return id;
}

// The key's order is card, sort order, level: card 101, sort order 2, level 3 asks for
// "SKILLNAME/EXPEDITION/101/2/3". A change to any of these three fields therefore changes which
// text is found.
std::string SkillText(std::string_view format, const ZuPvESkillDetailData& row) {
    return LocalizationDB::Dynamic(pf::Format(format, row.cardID, row.sortOrder, row.level));
}

} // namespace

std::string ZuPvESkillDetailData::GetSkillName() const {
    return SkillText("SKILLNAME/EXPEDITION/{0}/{1}/{2}", *this);
}

std::string ZuPvESkillDetailData::GetSkillDesc() const {
    return SkillText("SKILLDESC/EXPEDITION/{0}/{1}/{2}", *this);
}

void ZuPvESkillDetailDB::Load() {
    dic.clear();
    // Cleared together with dic, as both are filled from the same rows and must describe the same
    // load.
    effectDic.clear();

    ZuXml xml;
    if (!xml.Load(std::string(kSkillDetailFile), true)) return;
    for (const ZuXmlNode& cardNode : dw::pve::RootElements(xml, kSkillDetailRoot)) {
        const auto cardID = ElementId(cardNode, "Card");
        // A card without a usable id takes its levels with it; a bad level below drops only its
        // own rows.
        if (!cardID) continue;
        for (const ZuXmlNode& levelNode : dw::pve::ChildElements(cardNode)) {
            const auto level = ElementId(levelNode, "Level");
            if (!level) continue;
            LoadData_Level(levelNode, *cardID, *level);
        }
    }
}

void ZuPvESkillDetailDB::LoadData_Level(const ZuXmlNode& levelNode, std::int32_t cardID, std::int32_t level) {
    for (const ZuXmlNode& node : dw::pve::ChildElements(levelNode)) {
        ZuPvESkillDetailData row;
        row.cardID = cardID;
        row.level = level;
        try {
            // A missing SortOrder or SkillIcon is logged but the row is kept with that field's
            // default, and the sort order then goes into the text keys.
            if (!node.GetAttr("SortOrder", row.sortOrder))
                ZuLogger::LogError(pf::Format(
                    "[ZuPvESkillDetailDB.LoadData_Level] SortOrder is Not Exist => CardID {0} || Level {1}", cardID,
                    level));
            if (!node.GetAttr("SkillIcon", row.skillIconSpriteName))
                ZuLogger::LogError(pf::Format(
                    "[ZuPvESkillDetailDB.LoadData_Level] SkillIcon is Not Exist => CardID {0} || Level {1}", cardID,
                    level));
            if (node.HasAttr("EffectID")) node.GetAttr("EffectID", row.effectID);
        } catch (const std::exception& error) {
            // The reader has logged the element and the text.
            ZuLogger::LogException(error);
            continue;
        }
        // The indexing makes the card and level entries on first use, after the row has been read,
        // so a level with no accepted row gets no entry. Two elements with the same card and level
        // ids add to one list, in file order.
        dic[cardID][level].push_back(row);
        // If two rows share effect id 7, both stay in their level lists, but FindFromEffectID(7)
        // finds the first.
        if (row.effectID > 0 && !effectDic.TryAdd(row.effectID, row))
            ZuLogger::LogWarning(pf::Format(
                "[ZuPvESkillDetailDB.LoadData_Level] EffectID is Duplicate => EffectID {0}", row.effectID));
    }
}

const ZuPvESkillDetailDB::LevelMap* ZuPvESkillDetailDB::FindSkillDatas(std::int32_t cardID) const {
    return dic.Find(cardID);
}

const std::vector<ZuPvESkillDetailData>* ZuPvESkillDetailDB::FindSkillDatas(std::int32_t cardID,
                                                                           std::int32_t level) const {
    // Null means that either the card or the level is unknown; a list that is found holds at least
    // one row. The pointer leads into the table, so it must not be kept across a Load.
    const LevelMap* levels = dic.Find(cardID);
    return levels ? levels->Find(level) : nullptr;
}

const ZuPvESkillDetailData* ZuPvESkillDetailDB::FindFromEffectID(std::int32_t effectID) const {
    return effectDic.Find(effectID);
}
