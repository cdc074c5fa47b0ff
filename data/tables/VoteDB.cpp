/*
 * Turns the raw vote rows into typed rewards one at a time, so that a bad row does not cost the
 * others, then answers queries for a phase by scanning them in table order. The queries compare
 * the phase type converted from each row's number.
 */
#include "data/tables/VoteDB.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Exceptions.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;

ZuE_VOTE_PHASE_TYPE ZuPhaseReward::GetPhaseType() const { return ZuEnum::ConvertInt<ZuE_VOTE_PHASE_TYPE>(phase); }

VoteDB::VoteDB(Model model) {
    voteReward.reserve(model.voteReward.size());
    for (std::size_t i = 0; i < model.voteReward.size(); ++i) {
        try {
            ZuPhaseReward row = pf::FromJsonValue<ZuPhaseReward>(model.voteReward[i]);
            // The throw lands in the same catch as a parse error, before push_back, so the row is
            // logged with its index and left out.
            if (!ZuEnum::IsDefined(row.goodsType))
                throw pf::FormatException("goods type " + std::to_string(static_cast<int>(row.goodsType)) +
                                          " is no GoodsType");
            voteReward.push_back(std::move(row));
        } catch (const std::exception& error) {
            ZuLogger::LogError("[VoteDB] voteReward row " + std::to_string(i) + " skipped: " + error.what());
        }
    }
}

std::vector<std::int32_t> VoteDB::GetPhaseRewardRankDatas(ZuE_VOTE_PHASE_TYPE phaseType) const {
    std::vector<std::int32_t> ranks;
    // Several rewards may share a threshold, which is taken once: ranks 10, 3, 10 give 3, 10.
    for (const ZuPhaseReward& row : voteReward)
        if (row.GetPhaseType() == phaseType && std::find(ranks.begin(), ranks.end(), row.rank) == ranks.end())
            ranks.push_back(row.rank);
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// The pointers lead into voteReward and hold only while that vector stays unchanged and alive.
std::vector<const ZuPhaseReward*> VoteDB::GetPhaseRewardDatas(ZuE_VOTE_PHASE_TYPE phaseType) const {
    std::vector<const ZuPhaseReward*> rows;
    for (const ZuPhaseReward& row : voteReward)
        if (row.GetPhaseType() == phaseType) rows.push_back(&row);
    return rows;
}
