/*
 * Checks the mini-league rows once at construction and then answers status and reward lookups from
 * the rows that passed. CheckedTiers and CheckedRewards filter the server's lists and log what
 * they leave out. The lookups scan the kept rows in table order, and those that want a single row
 * take the first match. The pointers they return lead into the kept list, so they last no longer
 * than the table.
 */
#include "data/tables/MiniLeagueDB.h"

#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

std::string TierName(MiniLeagueTier tier) { return PfEnumTable(tier).ToString(tier); }

// NONE is refused by name, so a row that left its tier at the default does not count as having
// one.
bool IsRealTier(MiniLeagueTier tier) { return tier != MiniLeagueTier::NONE && ZuEnum::IsDefined(tier); }

std::vector<MiniLeagueTierData> CheckedTiers(std::vector<MiniLeagueTierData> rows) {
    std::vector<MiniLeagueTierData> kept;
    kept.reserve(rows.size());
    for (MiniLeagueTierData& row : rows) {
        if (!IsRealTier(static_cast<MiniLeagueTier>(row.code))) {
            ZuLogger::LogError(pf::Format("[MiniLeagueDB] tier row {0} skipped: no tier", row.code));
            continue;
        }
        kept.push_back(row);
    }
    return kept;
}

std::vector<MiniLeagueReward> CheckedRewards(std::vector<MiniLeagueReward> rows) {
    std::vector<MiniLeagueReward> kept;
    kept.reserve(rows.size());
    for (MiniLeagueReward& row : rows) {
        // Built before the checks, as each of them logs it. The tier is written as a number, which
        // works even for a value that has no name.
        const std::string name = pf::Format("tier {0} ranks {1} to {2}", static_cast<int>(row.tier), row.startRank,
                                            row.endRank);
        if (!IsRealTier(row.tier)) {
            ZuLogger::LogError("[MiniLeagueDB] reward row " + name + " skipped: no tier");
            continue;
        }
        // Equal ranks make a range of one and stay.
        if (row.endRank < row.startRank) {
            ZuLogger::LogError("[MiniLeagueDB] reward row " + name + " skipped: the range is empty");
            continue;
        }
        // FindTierTopReward dereferences rewardGoods without a test, so no row without goods may
        // get past this point.
        if (!row.rewardGoods) {
            ZuLogger::LogError("[MiniLeagueDB] reward row " + name + " skipped: no goods");
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

MiniLeagueDB::MiniLeagueDB(Model model)
    : tier_(CheckedTiers(std::move(model.tier))), rewards_(CheckedRewards(std::move(model.rewards))) {}

MiniLeagueStatus MiniLeagueDB::GetMiniLeagueStatus(MiniLeagueTier tier, std::int32_t rank) const {
    const MiniLeagueTierData* row = nullptr;
    for (const MiniLeagueTierData& candidate : tier_)
        if (candidate.code == static_cast<std::int32_t>(tier)) {
            row = &candidate;
            break;
        }
    if (!row) {
        ZuLogger::LogError("[MiniLeagueDB.GetMiniLeagueStatus] no tier row: " + TierName(tier));
        return MiniLeagueStatus::NONE;
    }
    ZuLogger::DebugHighlight(
        pf::Format("[MiniLeagueDB.GetMiniLeagueStatus]  data tier = {0} / promotionRank = {1} / relegationRank = {2}",
                   TierName(tier), row->promotionRank, row->relegationRank));
    // With promotionRank 3 and relegationRank 8, ranks up to 3 are promoted, 4 to 7 stay and 8
    // onward go down. Promotion is tested first, so it wins where the two borders overlap.
    if (rank <= row->promotionRank) return MiniLeagueStatus::PROMOTION;
    if (rank < row->relegationRank) return MiniLeagueStatus::KEEP;
    return MiniLeagueStatus::RELEGATION;
}

const MiniLeagueReward* MiniLeagueDB::FindMiniLeagueReward(MiniLeagueTier tier, std::int32_t rank) const {
    for (const MiniLeagueReward& row : rewards_)
        if (row.tier == tier && row.IsInnerRank(rank)) return &row;
    return nullptr;
}

std::optional<std::vector<const MiniLeagueReward*>> MiniLeagueDB::FindMiniLeagueRewards(MiniLeagueTier tier) const {
    std::vector<const MiniLeagueReward*> rows;
    for (const MiniLeagueReward& row : rewards_)
        if (row.tier == tier) rows.push_back(&row);
    if (rows.empty()) {
        ZuLogger::LogError("[MiniLeague.FindMiniLeagueRewards] rewards is not found = " + TierName(tier));
        return std::nullopt;
    }
    return rows;
}

const Goods* MiniLeagueDB::FindTierTopReward(MiniLeagueTier tier) const {
    // Only a start of exactly 1 counts, so a tier whose rewards begin at rank 2 has no top reward
    // here.
    for (const MiniLeagueReward& row : rewards_)
        if (row.tier == tier && row.startRank == 1) return &*row.rewardGoods;
    ZuLogger::LogError("[MiniLeague.FindTierTopReward] miniLeagueReward is not found / tier = " + TierName(tier));
    return nullptr;
}
