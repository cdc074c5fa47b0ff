#include "data/records/Goods.h"

#include <charconv>
#include <vector>

#include "core/log/ZuLogger.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

namespace Duskwarden::Model {

Goods::Goods(GoodsType goodsType, std::string subType, std::int32_t amount)
    : goodsCode(pf::Format("{0}-{1}", static_cast<std::int32_t>(goodsType), subType)), amount(amount),
      goodsType_(goodsType), subType_(std::move(subType)) {}

// The type and sub type through the accessors, so the other's code is split
// first when it has to be, and the code rebuilt from them.
// Decided: copies are made implicitly here (vectors, optionals, records)
// where the game shares one object, so a copy must neither fail nor lose
// what it copies: a code that does not split (no number before "-") or that
// names no type ("GOLD", an empty code) is copied as it stands.
Goods::Goods(const Goods& other)
    : goodsCode(other.goodsCode), amount(other.amount), goodsType_(other.goodsType_), subType_(other.subType_),
      splitCode_(other.splitCode_) {
    try {
        const GoodsType type = other.goodsType();
        if (type == GoodsType::NONE) return;
        goodsType_ = type;
        subType_ = other.subType();
        goodsCode = pf::Format("{0}-{1}", static_cast<std::int32_t>(type), subType_);
        splitCode_ = goodsCode;
    } catch (const pf::FormatException&) {
    }
}

GoodsType Goods::goodsType() const {
    if (goodsType_ == GoodsType::NONE) extractFromCode();
    return goodsType_;
}

const std::string& Goods::subType() const {
    if (subType_.empty()) extractFromCode();
    return subType_;
}

// A second split of the same code would only replace subType_ with an equal
// text, freeing the storage of any reference subType() gave out: a lookup
// holding one while it reads the types of a table's rows would read freed
// memory.
void Goods::extractFromCode() const {
    if (splitCode_ == goodsCode) return;
    const std::size_t dash = goodsCode.find('-');
    if (dash == std::string::npos) {
        splitCode_ = goodsCode;
        return;
    }
    const std::string_view number(goodsCode.data(), dash);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw pf::FormatException("[Goods] the goods code \"" + goodsCode + "\" does not start with a number");
    goodsType_ = static_cast<GoodsType>(value);
    subType_ = goodsCode.substr(dash + 1);
    splitCode_ = goodsCode;
}

std::int32_t Goods::GetIntSubType() const {
    try {
        return pf::ParseInt32(subType());
    } catch (const pf::Exception& error) {
        ZuLogger::LogError(pf::Format("Error || {0} || {1}", error.FullText(), subType()));
        return 0;
    }
}

bool Goods::IsValidSampleType() const {
    return goodsType() == GoodsType::DNA && subType().find("SAMPLE") != std::string::npos;
}

bool Goods::IsDnaType() const { return goodsType() == GoodsType::DNA && !IsValidSampleType(); }

bool Goods::IsDnaCategory() const { return goodsType() == GoodsType::DNA; }

bool Goods::IsTargetAssetType(AssetType target) const {
    return goodsType() == GoodsType::ASSET && ZuEnum::Convert<AssetType>(subType()) == target;
}

bool Goods::IsZovuzaPassSpecialReward() const {
    const GoodsType type = goodsType();
    return type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN || type == GoodsType::BGM;
}

std::pair<std::string, std::string> Goods::GetExtractSubType() const {
    if (goodsType() != GoodsType::DNA) {
        ZuLogger::SimpleTraceError("Wrong Call || subType == " + subType());
        return {};
    }
    std::vector<std::string_view> parts;
    std::string_view rest = subType();
    while (true) {
        const std::size_t dash = rest.find('-');
        parts.push_back(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    if (parts.size() < 2) return {};
    return {std::string(parts.front()), std::string(parts.back())};
}

bool Goods::TryGetExtractSubType(std::pair<std::string, std::string>& parts) const {
    parts = GetExtractSubType();
    return !parts.first.empty() || !parts.second.empty();
}

bool Goods::TryGetConvertExtractSubType(
    std::pair<ZuE_CharacterClass, ZuScript::GameDB::ZuE_SignatureType>& parts) const {
    const auto [characterName, signatureName] = GetExtractSubType();
    parts.first = ZuEnum::ConvertAllCase<ZuE_CharacterClass>(characterName);
    parts.second = ZuEnum::ConvertAllCase<ZuScript::GameDB::ZuE_SignatureType>(signatureName);
    return parts.first != ZuE_CharacterClass::None || parts.second != ZuScript::GameDB::ZuE_SignatureType::NONE;
}

} // namespace Duskwarden::Model
