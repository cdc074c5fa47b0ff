#pragma once
// How the bonus goods of the avatars add up, shared by the production panel
// and the bonus panel. A bonus goods names its effect in its sub type: a
// LabProductBonus name for production time, a BoosterType name for match
// rewards. A sub type that names neither is logged as an invalid cast
// ("Goods.subType[<sub type>]") and adds nothing, so one bad row of the
// bonus table never stops a panel.
#include <cstdint>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/OwnedGoods.h"

class ZuUIL_SDRoom_BonusSums {
public:
    using Goods = Duskwarden::Model::Goods;
    using InvenGoods = Duskwarden::Model::InvenGoods;

    ZuUIL_SDRoom_BonusSums() = delete;

    // The share of the production time one DNA_PRODUCTION goods takes off:
    // 0.05 or 0.10 for the two time bonuses, nothing for the count bonuses.
    static float ProductionTimeShare(const Goods& goods);
    // What one battle or supply goods adds to its row of the in-match table:
    // 1 for the plain boosters, 0.1 for the tenfold gold and points, 0.2 for
    // the twentyfold experience, nothing for the others.
    static float BoosterShare(const Goods& goods);

    // The time share of the avatars standing in the shown lab: the room's
    // avatar slots of that lab whose objects are active in the hierarchy,
    // each through its avatar type's bonus row. Summed in single precision,
    // as every bonus sum is.
    static float ShownAvatarsTimeShare(std::int64_t labNum);
    // The time share of owned avatar goods, each through the bonus row of
    // the avatar it holds.
    static float PlacedAvatarsTimeShare(const std::vector<InvenGoods>& avatars);
    // The DNA_PRODUCTION goods of one bonus row list.
    static float TimeShareOf(const std::vector<Goods>& bonusGoods);
};
