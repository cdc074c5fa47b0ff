/*
 * Filters the loaded attendance rows once, at construction, and then answers lookups by event id.
 * The constructor passes the model's rows through CheckedRows, which tests the event id, the event
 * kind and then the day rewards, with BadGoods wording the reason for a bad reward. A failing row
 * costs one log line and the load goes on.
 */
#include "data/tables/AttendanceEventDB.h"

#include <optional>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/records/EventRecords.h"
#include "data/records/ZuEnum.h"

namespace {

// Why a reward does not name a goods; none when it does.
std::optional<std::string> BadGoods(const Duskwarden::Model::Goods& goods) {
    // goodsType() can throw on a code it cannot read; caught here, that becomes a reason to skip
    // one row instead of ending the load.
    try {
        if (ZuEnum::IsDefined(goods.goodsType()) && goods.goodsType() != Duskwarden::Model::GoodsType::NONE) return std::nullopt;
    } catch (const pf::Exception&) {
        return "a malformed goods code \"" + goods.goodsCode + "\"";
    }
    return "goods \"" + goods.goodsCode + "\" of no goods type";
}

std::vector<AttendanceEvent> CheckedRows(std::vector<AttendanceEvent> rows) {
    using EventID = Duskwarden::Model::AttendanceEventRecord::EventID;
    std::vector<AttendanceEvent> kept;
    kept.reserve(rows.size());
    for (AttendanceEvent& row : rows) {
        const std::string key = "[AttendanceEventDB] row eid " + std::to_string(row.eventId) + " skipped: ";
        if (!ZuEnum::IsDefined(static_cast<EventID>(row.eventId))) {
            ZuLogger::LogError(key + "undefined event id");
            continue;
        }
        if (!ZuEnum::IsDefined(row.gameEventType)) {
            ZuLogger::LogError(key + "undefined event kind");
            continue;
        }
        std::optional<std::string> why;
        for (const auto& [day, goods] : row.rewards) {
            // The map runs in ascending day order and the loop stops at the first bad reward, so
            // with days 2 and 5 bad the log names day 2.
            if ((why = BadGoods(goods))) {
                why = "day " + std::to_string(day) + " rewards " + *why;
                break;
            }
        }
        if (why) {
            ZuLogger::LogError(key + *why);
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

// The member is const, so the filtering has to happen in the initializer.
AttendanceEventDB::AttendanceEventDB(Model model) : attendanceEvent(CheckedRows(std::move(model.attendanceEvent))) {}

const AttendanceEvent* AttendanceEventDB::Find(std::int32_t eventId) const {
    for (const AttendanceEvent& row : attendanceEvent)
        if (row.eventId == eventId) return &row;
    return nullptr;
}
