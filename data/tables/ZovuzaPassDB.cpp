/*
 * Holds the pass rows of the episodes and answers which step a number of points reaches, whether
 * an episode is finished and which rewards it has. The constructor first drops rows without a
 * positive step, then checks the kept ones and gathers their skin tickets. The queries scan the
 * rows in table order, and GetStep's result depends on that order. Returned pointers lead into the
 * object's own vectors and hold only while those stay unchanged.
 */
#include "data/tables/ZovuzaPassDB.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

namespace {

std::string RowName(std::size_t index, const ZovuzaPassData& row) {
    return "row " + std::to_string(index) + " (episode " + std::to_string(row.episode) + ", step " +
           std::to_string(row.step) + ")";
}

// Logs each episode whose steps skip a number from 1 up to its last step,
// and each step that lacks one of its two tracks.
void CheckSteps(const std::vector<ZovuzaPassData>& rows) {
    struct Tracks {
        bool free = false;
        bool paid = false;
    };
    // episode -> step -> tracks; std::map keeps the log lines in number order.
    std::map<std::int32_t, std::map<std::int32_t, Tracks>> episodes;
    for (const ZovuzaPassData& row : rows) {
        // The first row of a step creates its entry with both flags false; a repeated row sets the
        // same flag again, so duplicates are not reported.
        Tracks& tracks = episodes[row.episode][row.step];
        (row.paid ? tracks.paid : tracks.free) = true;
    }
    for (const auto& [episode, steps] : episodes) {
        // An episode's entry is created together with its first step, so steps is never empty
        // here, and the map's order puts the highest step last.
        const std::int32_t last = steps.rbegin()->first;
        // Steps 1, 2 and 5 log 3 and 4 as missing; the rows themselves are kept.
        for (std::int32_t step = 1; step < last; ++step)
            if (!steps.contains(step))
                ZuLogger::LogError("[ZovuzaPassDB] episode " + std::to_string(episode) + " has no step " +
                                   std::to_string(step));
        for (const auto& [step, tracks] : steps)
            if (!tracks.free || !tracks.paid)
                ZuLogger::LogError("[ZovuzaPassDB] episode " + std::to_string(episode) + ", step " +
                                   std::to_string(step) + " has no " + (tracks.free ? "paid" : "free") + " row");
    }
}

} // namespace

ZovuzaPassDB::ZovuzaPassDB(Model model) {
    zovuzaPass_.reserve(model.zovuzaPass.size());
    for (std::size_t i = 0; i < model.zovuzaPass.size(); ++i) {
        ZovuzaPassData& row = model.zovuzaPass[i];
        if (row.step <= 0) {
            // The index is the row's place in the incoming table, which differs from its place in
            // zovuzaPass_ once a row has been left out.
            ZuLogger::LogError("[ZovuzaPassDB] " + RowName(i, row) + " has no step; left out");
            continue;
        }
        zovuzaPass_.push_back(std::move(row));
    }
    CheckSteps(zovuzaPass_);
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (row.goods && row.goods->goodsType() == GoodsType::LIVE2D_SKIN_TICKET)
            listLive2dSkinTicket_.push_back(*row.goods);
}

std::int32_t ZovuzaPassDB::GetStep(std::int32_t episode, std::int32_t points) const {
    std::int32_t step = 0;
    // Each reached row overwrites the step, so the last one in table order decides and an
    // episode's rows must run by rising points. With steps 1, 2, 3 at 0, 100, 200 points, 150
    // points give step 2; 0 means that no row is reached.
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (row.episode == episode && row.point <= points) step = row.step;
    return step;
}

bool ZovuzaPassDB::IsClearEpisode(std::int32_t episode, std::int32_t points) const {
    // Points equal to a row's threshold count as reached, as in GetStep. An episode without rows
    // also gives true, so IsExistEpisode is needed to tell it from a finished one.
    return std::none_of(zovuzaPass_.begin(), zovuzaPass_.end(),
                        [&](const ZovuzaPassData& row) { return row.episode == episode && row.point > points; });
}

bool ZovuzaPassDB::IsExistEpisode(std::int32_t episode) const {
    return std::any_of(zovuzaPass_.begin(), zovuzaPass_.end(),
                       [&](const ZovuzaPassData& row) { return row.episode == episode; });
}

std::vector<std::int32_t> ZovuzaPassDB::GetZovuzaPassEpisodeList() const {
    std::vector<std::int32_t> episodes = GetTestList();
    std::sort(episodes.begin(), episodes.end());
    return episodes;
}

// Keeps the order of first appearance: rows of episodes 2, 2, 1 give 2, 1, which
// GetZovuzaPassEpisodeList sorts to 1, 2.
std::vector<std::int32_t> ZovuzaPassDB::GetTestList() const {
    std::vector<std::int32_t> episodes;
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (std::find(episodes.begin(), episodes.end(), row.episode) == episodes.end())
            episodes.push_back(row.episode);
    return episodes;
}

std::int32_t ZovuzaPassDB::GetZovuzaPassEpisodeCount(std::int32_t episode) const {
    const auto rows = std::count_if(zovuzaPass_.begin(), zovuzaPass_.end(),
                                    [&](const ZovuzaPassData& row) { return row.episode == episode; });
    // A step has a free and a paid row, so half the rows is the number of steps: 60 rows give 30.
    // The division rounds down, so 5 rows give 2.
    return static_cast<std::int32_t>(rows / 2);
}

// The paid flag is not compared, so of a step's two tracks the row that comes first in the table
// is returned.
const ZovuzaPassData* ZovuzaPassDB::GetZovuzaPassData(std::int32_t episode, std::int32_t step) const {
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (row.episode == episode && row.step == step) return &row;
    return nullptr;
}

std::vector<ZovuzaPassData> ZovuzaPassDB::GetEpisodeData(std::int32_t episode) const {
    std::vector<ZovuzaPassData> rows;
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (row.episode == episode) rows.push_back(row);
    return rows;
}

std::optional<std::string> ZovuzaPassDB::GetDate(std::int32_t episode) const {
    for (const ZovuzaPassData& row : zovuzaPass_)
        if (row.episode == episode) return row.date;
    return std::nullopt;
}

const Goods* ZovuzaPassDB::GetSkinTicket(std::int32_t skinCode) const {
    for (const Goods& goods : listLive2dSkinTicket_)
        if (goods.GetIntSubType() == skinCode) return &goods;
    return nullptr;
}
