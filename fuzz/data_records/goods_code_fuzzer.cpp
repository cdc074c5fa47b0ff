// Goods codes from arbitrary text, read the way replies are: the split either
// succeeds or raises a format error (a part before "-" that is no number);
// every helper on the sub type answers without raising; a split entry rebuilt
// from its parts splits the same way again; and the enumeration conversions
// on the sub type agree with each other.
#include "data/records/Goods.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using namespace Duskwarden::Model;

template <class E>
void Conversions(const std::string& text) {
    E value{};
    const bool exact = ZuEnum::TryGetValue(text, value);
    if (exact && (ZuEnum::Convert<E>(text) != value || !ZuEnum::IsDefinedAllCase<E>(text))) __builtin_trap();
    E anyCase{};
    const bool found = ZuEnum::TryGetValueAllCase(text, anyCase);
    if (ZuEnum::ConvertAllCase<E>(text) != anyCase || (!found && anyCase != E{})) __builtin_trap();
    if (found && !ZuEnum::IsDefined(anyCase)) __builtin_trap();
    (void)EnumExtension::ToTitleCaseString(ZuEnum::Convert<E>(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Goods goods;
    goods.goodsCode.assign(reinterpret_cast<const char*>(bytes), size);
    GoodsType type = GoodsType::NONE;
    try {
        type = goods.goodsType();
    } catch (const pf::FormatException&) {
        return 0;
    }
    const std::string subType = goods.subType();
    if (goods.goodsCode.find('-') == std::string::npos && (type != GoodsType::NONE || !subType.empty()))
        __builtin_trap();

    (void)goods.GetIntSubType();
    (void)goods.IsValidSampleType();
    (void)goods.IsDnaType();
    (void)goods.IsTargetAssetType(AssetType::GOLD);
    (void)goods.IsZovuzaPassSpecialReward();
    std::pair<std::string, std::string> parts;
    if (goods.TryGetExtractSubType(parts)) {
        // The first and the last part of the sub type between "-".
        if (subType.compare(0, parts.first.size(), parts.first) != 0) __builtin_trap();
        if (subType.size() < parts.second.size() ||
            subType.compare(subType.size() - parts.second.size(), parts.second.size(), parts.second) != 0)
            __builtin_trap();
    }
    std::pair<ZuE_CharacterClass, ZuScript::GameDB::ZuE_SignatureType> converted;
    (void)goods.TryGetConvertExtractSubType(converted);
    (void)GoodsTypeExtension::GetAmountType(type);
    (void)GoodsTypeExtension::InvenCompareTo(type, GoodsType::DNA);

    // Rebuilt from its parts, the entry splits the same way (when it split at all).
    if (type != GoodsType::NONE && !subType.empty()) {
        Goods rebuilt(type, subType, goods.amount);
        Goods reread;
        reread.goodsCode = rebuilt.goodsCode;
        if (reread.goodsType() != type || reread.subType() != subType) __builtin_trap();
    }

    Conversions<AssetType>(subType);
    Conversions<ZuE_CharacterClass>(subType);
    Conversions<GoodsType>(subType);
    return 0;
}
