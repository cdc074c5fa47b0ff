#pragma once
// What a lab room reads of the data module above this library: the
// owned-goods manager's entries (ZuInvenManager), the product table's
// backgrounds (ProductDB) and their resources (GoodsResource). Without a
// player no entry, background or resource is found.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/OwnedGoods.h"

namespace dw {

class RecordOwnedGoods {
public:
    virtual ~RecordOwnedGoods() = default;
    // The signed-in player's owned entry with that inventory number (a lab
    // component); none without a player or entry.
    virtual std::optional<Duskwarden::Model::InvenGoods> FindInvenGoods(std::int64_t invenNum) const = 0;
    // ProductDB.FindBackground(subType); none without the table or row.
    virtual const BackgroundType* FindBackground(std::string_view subType) const = 0;
    // GoodsResource.Get(BACKGROUND, subType).
    virtual std::shared_ptr<const Duskwarden::Resource::GoodsResource>
    BackgroundResource(const std::string& subType) const = 0;
};

} // namespace dw
