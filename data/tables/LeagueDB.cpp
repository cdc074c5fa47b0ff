/*
 * Reads the league rows from the bundled XML and answers questions about ranks, points and display
 * texts from them. DataLoad turns each element into a LeagueData, whose constructor pulls the
 * attributes through Read and ReadEnum, and keeps the accepted rows in document order. That order
 * matters, since GetLeagueByPoint takes the first row that fits. GetExpRange goes back through
 * GameDB::league() for the row before its own, so its lower bound depends on the table held there.
 */
#include "data/tables/LeagueDB.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

constexpr std::string_view kFailed = "[DataLoad] LeagueData - DataLoad Failed !!! -  ";

// The carnivorous ladder's points count from the top of the herbivorous one
// at these offsets (the exp range's 2549 differs from the upper limit's 2548
// by the one point that UpperLimitPoint adds to herbivorous rows).
constexpr std::int32_t kCarnivorousUpperOffset = 2548;
constexpr std::int32_t kCarnivorousRangeOffset = 2549;

// Point arithmetic on a file's figures, held to 32 bits: a ceiling near
// either end of the range must not overflow.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Leaves the value as it was when the attribute is missing, so the row still loads with its
// default. A malformed number is not caught here: the reader's exception passes through the
// LeagueData constructor to DataLoad, which drops the row.
template <class T>
void Read(const ZuXmlNode& node, std::string_view name, T& value) {
    if (!node.GetAttr(name, value)) ZuLogger::LogError(std::string(kFailed) + std::string(name));
}

// An enumeration attribute by name (or number): empty text keeps NONE
// without a log; a text that names no defined value is logged and gives NONE.
template <class E>
void ReadEnum(const ZuXmlNode& node, std::string_view name, std::int32_t code, E& value) {
    std::string text;
    if (!node.GetAttr(name, text)) {
        ZuLogger::LogError(std::string(kFailed) + std::string(name));
        return;
    }
    if (text.empty()) return;
    const E converted = ZuEnum::Convert<E>(text);
    if (!ZuEnum::IsDefined(converted)) {
        ZuLogger::LogError(pf::Format("[DataLoad] LeagueData - Code {0}: {1} \"{2}\" is no value", code,
                                      std::string(name), text));
        return;
    }
    value = converted;
}

} // namespace

// ===== LeagueData =====

LeagueData::LeagueData(const ZuXmlNode& node) {
    // Code comes first because the ReadEnum calls below put it in their log lines.
    Read(node, "Code", code);
    ReadEnum(node, "LeagueType", code, leagueType);
    Read(node, "LeagueDownLimit", leagueDownLimitt);
    Read(node, "RankPointUpperLimit", rankPointUpperLimit);
    Read(node, "WinGoldReward", winGoldReward);
    ReadEnum(node, "LeagueTypeDetail", code, leagueTypeDetail);
    ReadEnum(node, "LeagueBorder", code, leagueBorder);
    Read(node, "LeagueUpPoint", leagueUpBonus);
    Read(node, "NeedUpgradeLeague", needUpgradeLeague);
    Read(node, "NeedUpgradePoint", needUpgradePoint);
}

std::string LeagueData::name() const {
    if (code == 0) return "????";
    return LocalizationDB::LeagueName(static_cast<League>(code));
}

std::int32_t LeagueData::UpperLimitPoint() const {
    // Widened before the addition, so a ceiling of INT32_MAX stays there instead of overflowing. A
    // ceiling of 2748 gives 2749 on a herbivorous row and 200 on a carnivorous one.
    const std::int64_t upper = rankPointUpperLimit;
    return Saturated(IsCarnivorous() ? upper - kCarnivorousUpperOffset : upper + 1);
}

std::string LeagueData::GetLevelMarkSprite() const {
    if (code == 0) return {};
    // Codes run in groups of five with the tier falling inside each: code 6 leaves 1 and gives
    // tier 5, code 9 gives tier 2, and code 10 leaves 0, which counts as 5 and gives tier 1.
    const int remainder = code % 5;
    const int tier = 6 - (remainder == 0 ? 5 : remainder);
    return pf::Format("Common_Main_Leage_Loading_Result_Icon_number_{0:00}", tier);
}

std::string LeagueData::GetExpRange() const {
    if (code == 0) return {};
    const LeagueDB* table = GameDB::league();
    const LeagueData* previous = table && code > 1 ? table->Find(static_cast<League>(code - 1)) : nullptr;
    // With a previous ceiling of 2548 and an own one of 2748, a carnivorous row shows 0 ~ 199;
    // herbivorous ceilings of 199 and 399 show 200 ~ 400.
    std::int64_t lower = previous ? std::int64_t{previous->rankPointUpperLimit} + 1 : 0;
    if (IsCarnivorous()) lower -= kCarnivorousRangeOffset;
    if (code == static_cast<std::int32_t>(LeagueExtension::TopLeague))
        return pf::Format("{0} ~ MAX", Saturated(lower));
    const std::int64_t upper = std::int64_t{rankPointUpperLimit} + (IsCarnivorous() ? -kCarnivorousRangeOffset : 1);
    return pf::Format("{0} ~ {1}", Saturated(lower), Saturated(upper));
}

// A reward of 0.125 gives 12.5 and shows as 13.
float LeagueData::GetWinGoldPercent() const { return std::ceil(winGoldReward * 100); }

// ===== LeagueDB =====

LeagueDB::LeagueDB(const Model&) { DataLoad(); }

void LeagueDB::DataLoad() {
    ZuXml xml;
    if (!xml.Load("LeagueTypeData.xml", true)) return; // the reader logged it; the table stays empty
    std::vector<ZuXmlNode> nodes;
    try {
        nodes = xml.GetAllChildData("LeagueTypeData", "Code", "LeagueData_{0}");
    } catch (const pf::XPathException& error) {
        // A code that makes the element's name no path stops the walk.
        ZuLogger::LogError(std::string("[DataLoad] LeagueTypeData - not loaded: ") + error.what());
        return;
    }
    for (const ZuXmlNode& node : nodes) {
        // Kept as text, so the log lines can name a row whose Code is not a number.
        std::string key;
        node.GetAttr("Code", key);
        try {
            LeagueData row(node);
            // A row without a Code attribute also ends here, because its code stayed 0.
            if (row.p_code() < 1 || row.p_code() > static_cast<std::int32_t>(LeagueExtension::TopLeague)) {
                ZuLogger::LogError("[DataLoad] LeagueTypeData - row skipped: Code " + key + " names no league");
                continue;
            }
            leaguers_.push_back(row);
        } catch (const pf::FormatException& error) {
            ZuLogger::LogError("[DataLoad] LeagueTypeData - row skipped: Code " + key + " || " + error.what());
        } catch (const pf::OverflowException& error) {
            ZuLogger::LogError("[DataLoad] LeagueTypeData - row skipped: Code " + key + " || " + error.what());
        }
    }
}

// The pointer leads into leaguers_, so it holds only until the table is reloaded or destroyed.
const LeagueData* LeagueDB::Find(League league) const {
    for (const LeagueData& row : leaguers_)
        if (row.p_code() == static_cast<std::int32_t>(league)) return &row;
    return nullptr;
}

std::vector<const LeagueData*> LeagueDB::Find(LeagueType leagueType) const {
    std::vector<const LeagueData*> rows;
    for (const LeagueData& row : leaguers_)
        if (row.p_leagueType() == leagueType) rows.push_back(&row);
    return rows;
}

std::string LeagueDB::GetLevelMarkSprite(League league) const {
    const LeagueData* row = Find(league);
    return row ? row->GetLevelMarkSprite() : std::string();
}

// Relies on the rows' ceilings rising in table order: with ceilings 199 and 399, point 200 passes
// the first row and lands in the second. The point is on the server's scale, not one already
// shifted by GetPointFromServer.
League LeagueDB::GetLeagueByPoint(std::int32_t point) const {
    for (const LeagueData& row : leaguers_)
        if (row.p_rankPointUpperLimit() >= point) return static_cast<League>(row.p_code());
    return League::NONE;
}

std::int32_t LeagueDB::GetPointFromServer(bool isCarnivorousLeague, std::int32_t serverPoint) const {
    if (!isCarnivorousLeague) return serverPoint;
    const LeagueData* top = Find(League::ELEPHANT1);
    if (!top) {
        ZuLogger::LogError("[LeagueDB.GetPointFromServer] no ELEPHANT1 row: the point is shown unchanged");
        return serverPoint;
    }
    // With an ELEPHANT1 ceiling of 2548, a server point of 2700 becomes 152; a point below the
    // ceiling comes out negative.
    return Saturated(std::int64_t{serverPoint} - top->p_rankPointUpperLimit());
}

LeagueTypeDetail LeagueDB::GetCarnivorousLeagueBorder(LeagueBorder leagueBorder) const {
    const auto target = ZuEnum::ConvertInt<LeagueTypeDetail>(static_cast<std::int64_t>(leagueBorder) + 5);
    if (target == LeagueTypeDetail::NONE) return LeagueTypeDetail::NONE;
    // The computed animal counts only if the loaded table has a row for it, so a border value of 1
    // gives detail value 6 or NONE.
    for (const LeagueData& row : leaguers_)
        if (row.p_leagueTypeDetail() == target) return target;
    return LeagueTypeDetail::NONE;
}
