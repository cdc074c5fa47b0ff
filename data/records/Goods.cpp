#include "data/records/Goods.h"

#include <charconv>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

Goods::Goods(GoodsType goodsType, std::string subType, std::int32_t amount)
    : goodsCode(pf::Format("{0}-{1}", static_cast<std::int32_t>(goodsType), subType)), amount(amount),
      goodsType_(goodsType), subType_(std::move(subType)) {}

// Through the accessors, so the other's code is split first when it has to be.
Goods::Goods(const Goods& other) : Goods(other.goodsType(), other.subType(), other.amount) {}

GoodsType Goods::goodsType() const {
    if (goodsType_ == GoodsType::NONE) extractFromCode();
    return goodsType_;
}

const std::string& Goods::subType() const {
    if (subType_.empty()) extractFromCode();
    return subType_;
}

void Goods::extractFromCode() const {
    const std::size_t dash = goodsCode.find('-');
    if (dash == std::string::npos) return;
    const std::string_view number(goodsCode.data(), dash);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw pf::FormatException("[Goods] the goods code \"" + goodsCode + "\" does not start with a number");
    goodsType_ = static_cast<GoodsType>(value);
    subType_ = goodsCode.substr(dash + 1);
}

} // namespace Duskwarden::Model
