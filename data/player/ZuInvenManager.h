#pragma once
// What the signed-in player owns as goods, in the least form the battle
// options use: the owned entries, one per goods type and sub type as the
// server keeps them, replaced by newer entries and asked by type and sub type.
#include <string_view>
#include <vector>

#include "data/records/Goods.h"

class ZuInvenManager {
public:
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using GoodsType = Duskwarden::Model::GoodsType;

    const std::vector<InvenGoods>& GetInvenGoodsList() const { return invenGoodsList; }
    // Removes every entry of the same goods type and sub type, then appends
    // the new one: the server's new total replaces the old entry.
    void Update(const InvenGoods& entry);
    // The first entry of that type and sub type, or none.
    const InvenGoods* GetInvenGoods(GoodsType type, std::string_view subType) const;

private:
    std::vector<InvenGoods> invenGoodsList;
};
