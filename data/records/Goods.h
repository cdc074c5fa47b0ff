#pragma once
// A goods entry: a kind (GoodsType), a sub type that names the concrete thing
// of that kind, and an amount. Owned entries: data/records/OwnedGoods.h.
//
// Replies carry only the code "c" (the type's number, "-", the sub type:
// "1-GOLD") and the amount "a"; the first read of the type or the sub type
// splits the code. Written, an entry carries "goodsType" (its number) and
// "subType" beside "c" and "a"; "goodsType" is never read back.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

class Goods {
public:
    Goods() = default;
    // Stores the three and builds the code "{type number}-{subType}".
    Goods(GoodsType goodsType, std::string subType, std::int32_t amount);
    Goods(const Goods& other);
    Goods& operator=(const Goods& other) = default;

    // 0 until split out of the code: the split runs when the stored type is
    // NONE. A code whose part before "-" is not a decimal integer is
    // pf::FormatException.
    GoodsType goodsType() const;
    // Empty until split out of the code: the split runs when it is empty.
    const std::string& subType() const;
    void set_subType(std::string value) { subType_ = std::move(value); }

    std::string goodsCode;
    std::int32_t amount = 0;

private:
    // Splits goodsCode at the first "-"; without one, changes nothing.
    void extractFromCode() const;
    // "goodsType" is written, never read.
    void ReadGoodsType(GoodsType) {}

    mutable GoodsType goodsType_ = GoodsType::NONE;
    mutable std::string subType_;

    PF_JSON_FIELDS_IN_CLASS(Goods, PF_JSON_PROPERTY("goodsType", goodsType, ReadGoodsType),
                            PF_JSON_PROPERTY("subType", subType, set_subType), PF_JSON_KEY(goodsCode, "c"),
                            PF_JSON_KEY(amount, "a"));
};

} // namespace Duskwarden::Model
