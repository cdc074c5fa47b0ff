#pragma once
// The season pass table: the rewards of every episode's steps, one row per
// step and track (free and paid). The game-data loader fills it from the
// server table "zovuzaPass" (GameDB::zovuzaPass); it is read-only afterwards.
// The player's own progress and claims are the records of
// data/records/ZovuzaPassRecords.h.
//
// Decided: the rows are checked once when the table is built, and a fault is
// logged with one "[ZovuzaPassDB]" line naming the row (its position in the
// list, its episode and step):
// - a row without a step (0 or less; steps count from 1, and step 0 is the
//   answer "no step reached") is left out of the table, so no lookup answers
//   it;
// - an episode whose steps skip a number, or a step that lacks one of its
//   two tracks, is logged and kept: its other rows stay usable, and the
//   lookups answer by the rows that are there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "platform/lib/Json.h"

// One reward row.
struct ZovuzaPassData {
    std::int32_t episode = 0;
    std::int32_t step = 0;  // within the episode, from 1
    std::int32_t point = 0; // pass points needed to reach the step
    bool paid = false;      // the paid-track reward; false for the free track
    std::optional<Duskwarden::Model::Goods> goods;
    std::string date; // the episode's date text the pass screens show
};
PF_JSON_FIELDS(ZovuzaPassData, PF_JSON_KEY(episode, "ep"), PF_JSON_KEY(step, "st"), PF_JSON_KEY(point, "pt"),
               PF_JSON_KEY(paid, "pa"), PF_JSON_KEY(goods, "gs"), PF_JSON_KEY(date, "epn"));

class ZovuzaPassDB {
public:
    struct Model {
        std::vector<ZovuzaPassData> zovuzaPass;
    };

    ZovuzaPassDB() = default;
    // Adopts the rows (after the checks above) and gathers the goods of
    // every LIVE2D_SKIN_TICKET reward in row order.
    explicit ZovuzaPassDB(Model model);

    // The step reached with the points: the step of the last row of the
    // episode, in table order, that needs at most the points; 0 when none
    // does. With rows in ascending order this is the highest step reached.
    std::int32_t GetStep(std::int32_t episode, std::int32_t points) const;
    // No row of the episode needs more points than given (also true for an
    // episode without rows).
    bool IsClearEpisode(std::int32_t episode, std::int32_t points) const;
    bool IsExistEpisode(std::int32_t episode) const;
    // The distinct episode numbers, ascending.
    std::vector<std::int32_t> GetZovuzaPassEpisodeList() const;
    // The distinct episode numbers in order of first appearance.
    std::vector<std::int32_t> GetTestList() const;
    // The episode's rows divided by 2, remainder dropped: its steps.
    std::int32_t GetZovuzaPassEpisodeCount(std::int32_t episode) const;
    // The first row, in table order, of that episode and step (either
    // track); none when absent.
    const ZovuzaPassData* GetZovuzaPassData(std::int32_t episode, std::int32_t step) const;
    // Every row of the episode, both tracks, in table order.
    std::vector<ZovuzaPassData> GetEpisodeData(std::int32_t episode) const;
    // The date text of the episode's first row; none without rows.
    std::optional<std::string> GetDate(std::int32_t episode) const;
    // The first skin ticket whose integer sub type is the skin code; none
    // when absent.
    const Duskwarden::Model::Goods* GetSkinTicket(std::int32_t skinCode) const;
    bool IsSkinWithTicket(std::int32_t skinCode) const { return GetSkinTicket(skinCode) != nullptr; }

    // The rows in server order.
    const std::vector<ZovuzaPassData>& zovuzaPass() const { return zovuzaPass_; }
    // The goods of the skin-ticket rewards, in row order.
    const std::vector<Duskwarden::Model::Goods>& listLive2dSkinTicket() const { return listLive2dSkinTicket_; }

private:
    std::vector<ZovuzaPassData> zovuzaPass_;
    std::vector<Duskwarden::Model::Goods> listLive2dSkinTicket_;
};
PF_JSON_FIELDS(ZovuzaPassDB::Model, zovuzaPass);
