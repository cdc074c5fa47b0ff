#include "data/player/ZuInvenManager.h"

#include <algorithm>

void ZuInvenManager::Update(const InvenGoods& entry) {
    std::erase_if(invenGoodsList, [&](const InvenGoods& held) {
        return held.goodsType() == entry.goodsType() && held.subType() == entry.subType();
    });
    invenGoodsList.push_back(entry);
}

const ZuInvenManager::InvenGoods* ZuInvenManager::GetInvenGoods(GoodsType type, std::string_view subType) const {
    for (const InvenGoods& held : invenGoodsList)
        if (held.goodsType() == type && held.subType() == subType) return &held;
    return nullptr;
}
